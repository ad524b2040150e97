#include "extended_soft.h"

#include <cassert>
#include <utility>

#include "wide_arithmetic.h"

// Each operation handles its special operands first (NaNs and unsupported
// encodings, infinities, zeros), then works on normalized significands:
// subnormal operands are shifted up until the integer bit is set, with the
// biased exponent going to zero or below. The exact result is held as a
// 64-bit significand and a 64-bit extension below it, whose lowest bit is
// sticky (set whenever anything non-zero was shifted out), and RoundAndPack
// rounds it once.

namespace vantrel {

using namespace extended_format;

namespace {

// The extension word at exactly half a unit in the last place.
constexpr std::uint64_t Half = std::uint64_t{1} << 63;

// Whether a kept value rounds up, to nearest with ties to even: dropped is
// what lies below its last place, half the weight of one unit there, and
// keptOdd whether that last place holds a one.
bool RoundsUp(std::uint64_t dropped, std::uint64_t half, bool keptOdd)
{
    return dropped > half || (dropped == half && keptOdd);
}

// The unit's answer to an invalid operation: the negative quiet NaN with
// only the integer and quiet bits set.
constexpr SoftExtended DefaultNaN = SoftExtended::FromBits(0xFFFF, IntegerBit | QuietBit);

SoftExtended Pack(bool negative, unsigned exponentField, std::uint64_t significand)
{
    return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? SignBit : 0) | exponentField), significand);
}

SoftExtended Infinity(bool negative) { return Pack(negative, ExponentMask, IntegerBit); }
SoftExtended Zero(bool negative) { return Pack(negative, 0, 0); }

bool IsTrueNaN(SoftExtended x) { return x.ExponentField() == ExponentMask && x.Significand() != IntegerBit; }
bool IsSignalingNaN(SoftExtended x) { return IsTrueNaN(x) && (x.Significand() & QuietBit) == 0; }
SoftExtended Quieted(SoftExtended x) { return SoftExtended::FromBits(x.SignExponent(), x.Significand() | QuietBit); }

// The NaN that an operation with a NaN operand gives. An unsupported
// encoding is an invalid operand. Of two NaNs a quiet one wins over a
// signalling one, then the larger significand, then the positive one.
SoftExtended PropagateNaN(SoftExtended a, SoftExtended b)
{
    if (a.IsUnsupported() || b.IsUnsupported())
        return DefaultNaN;
    if (!IsTrueNaN(a))
        return Quieted(b);
    if (!IsTrueNaN(b))
        return Quieted(a);
    if (IsSignalingNaN(a) != IsSignalingNaN(b))
        return IsSignalingNaN(a) ? b : a;
    if (a.Significand() != b.Significand())
        return Quieted(a.Significand() > b.Significand() ? a : b);
    return Quieted(a.SignExponent() < b.SignExponent() ? a : b);
}

// A normal number: neither zero, subnormal, infinite, NaN nor unsupported.
bool IsNormal(SoftExtended x)
{
    return x.ExponentField() - 1 < MaxBiasedExponent && (x.Significand() & IntegerBit) != 0;
}

// Both operands normal: the common case, in which every test for a special
// operand can be skipped at once.
bool AreNormal(SoftExtended a, SoftExtended b) { return IsNormal(a) && IsNormal(b); }

// A finite non-zero value as significand × 2^(exponent − 16383 − 63) with
// the integer bit set; the exponent may be zero or negative for what was a
// subnormal.
struct Normalized {
    int exponent;
    std::uint64_t significand;
};

Normalized Normalize(SoftExtended x)
{
    assert(x.IsFinite() && !x.IsZero());
    const auto exponent = static_cast<int>(x.ExponentField());
    const std::uint64_t significand = x.Significand();
    if (exponent != 0)
        return {exponent, significand};
    // A subnormal has the exponent of the smallest normal, 1, but lacks the
    // integer bit (a pseudo-denormal has it already).
    const int shift = std::countl_zero(significand);
    return {1 - shift, significand << shift};
}

// Shifts significand:extension right by count >= 1, keeping a sticky bit.
void ShiftRightJam(std::uint64_t& significand, std::uint64_t& extension, int count)
{
    assert(count >= 1);
    if (count < 64) {
        const int back = 64 - count;
        extension = (significand << back) | (extension >> count) | ((extension << back) != 0 ? 1 : 0);
        significand >>= count;
    } else if (count == 64) {
        extension = significand | (extension != 0 ? 1 : 0);
        significand = 0;
    } else if (count < 128) {
        const int back = 128 - count;
        extension = (significand >> (count - 64)) | (((significand << back) | extension) != 0 ? 1 : 0);
        significand = 0;
    } else {
        extension = (significand | extension) != 0 ? 1 : 0;
        significand = 0;
    }
}

// Shifts significand:extension left until the integer bit is set; the pair
// must not be zero.
void ShiftLeftNormalize(int& exponent, std::uint64_t& significand, std::uint64_t& extension)
{
    assert(significand != 0 || extension != 0);
    if (significand == 0) {
        significand = extension;
        extension = 0;
        exponent -= 64;
    }
    const int shift = std::countl_zero(significand);
    if (shift != 0) {
        significand = (significand << shift) | (extension >> (64 - shift));
        extension <<= shift;
        exponent -= shift;
    }
}

// Rounds (significand + extension / 2^64) × 2^(exponent − 16383 − 63), with
// the integer bit of the significand set, to the format: to nearest, ties to
// even, once. Below the normal range the value is first shifted down to the
// subnormal precision, so that a subnormal result is rounded only there.
SoftExtended RoundAndPack(bool negative, int exponent, std::uint64_t significand, std::uint64_t extension)
{
    assert((significand & IntegerBit) != 0);
    if (exponent < 1) {
        ShiftRightJam(significand, extension, 1 - exponent);
        exponent = 0;
    }

    if (RoundsUp(extension, Half, (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {
            // All ones rounded up: the next power of two.
            significand = IntegerBit;
            ++exponent;
        } else if (exponent == 0 && (significand & IntegerBit) != 0) {
            // The largest subnormal rounded up to the smallest normal.
            exponent = 1;
        }
    }

    if (exponent > MaxBiasedExponent)
        throw EOverflow();
    return Pack(negative, static_cast<unsigned>(exponent), significand);
}

// A value whose significand needs no rounding, such as a subnormal or
// pseudo-denormal operand passed through: stored in its canonical encoding.
SoftExtended Canonical(SoftExtended x)
{
    if (x.IsZero() || x.ExponentField() != 0)
        return x;
    const Normalized n = Normalize(x);
    return RoundAndPack(x.IsNegative(), n.exponent, n.significand, 0);
}

// |a| + |b| with the given sign, both finite and non-zero.
SoftExtended AddMagnitudes(bool negative, Normalized a, Normalized b)
{
    assert((a.significand & b.significand & IntegerBit) != 0);
    if (a.exponent < b.exponent)
        std::swap(a, b);
    std::uint64_t addend = b.significand;
    std::uint64_t extension = 0;
    if (a.exponent > b.exponent)
        ShiftRightJam(addend, extension, a.exponent - b.exponent);

    int exponent = a.exponent;
    std::uint64_t sum = a.significand + addend;
    if (sum < addend) {
        // Carry out of the integer bit: one place down, the carry on top.
        extension = (sum << 63) | (extension >> 1) | (extension & 1);
        sum = (sum >> 1) | IntegerBit;
        ++exponent;
    }
    return RoundAndPack(negative, exponent, sum, extension);
}

// |a| − |b|, both finite and non-zero; the sign is a's when |a| is the
// larger, and an exact zero is positive.
SoftExtended SubtractMagnitudes(bool negative, Normalized a, Normalized b)
{
    assert((a.significand & b.significand & IntegerBit) != 0);
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
        std::swap(a, b);
        negative = !negative;
    }
    if (a.exponent == b.exponent && a.significand == b.significand)
        return Zero(false);

    std::uint64_t subtrahend = b.significand;
    std::uint64_t subtrahendExtension = 0;
    if (a.exponent > b.exponent)
        ShiftRightJam(subtrahend, subtrahendExtension, a.exponent - b.exponent);

    // The 128-bit difference a.significand:0 − subtrahend:subtrahendExtension.
    // A large normalizing shift happens only when the exponents differ by at
    // most one, and then nothing was shifted out; otherwise the shift is at
    // most one place and the sticky bit stays far below the rounding point.
    int exponent = a.exponent;
    std::uint64_t extension = 0 - subtrahendExtension;
    std::uint64_t difference = a.significand - subtrahend - (subtrahendExtension != 0 ? 1 : 0);
    ShiftLeftNormalize(exponent, difference, extension);
    return RoundAndPack(negative, exponent, difference, extension);
}

// a + b where b's sign is taken as bNegative; a NaN operand keeps its own sign.
SoftExtended AddSigned(SoftExtended a, SoftExtended b, bool bNegative)
{
    const bool aNegative = a.IsNegative();
    if (!AreNormal(a, b)) {
        if (a.IsNaN() || b.IsNaN())
            return PropagateNaN(a, b);
        if (a.IsInfinite() || b.IsInfinite()) {
            if (!b.IsInfinite())
                return a;
            if (!a.IsInfinite() || aNegative == bNegative)
                return Infinity(bNegative);
            return DefaultNaN; // ∞ − ∞
        }
        if (b.IsZero()) {
            if (a.IsZero())
                return Zero(aNegative && bNegative);
            return Canonical(a);
        }
        if (a.IsZero())
            return Canonical(Pack(bNegative, b.ExponentField(), b.Significand()));
    }

    if (aNegative == bNegative)
        return AddMagnitudes(aNegative, Normalize(a), Normalize(b));
    return SubtractMagnitudes(aNegative, Normalize(a), Normalize(b));
}

// The fraction remainder / divisor (below one) as an extension word that
// rounds the same way. It is never exactly one half: remainder = divisor / 2
// would make 2^64 divide the divisor.
std::uint64_t ExtensionOf(std::uint64_t remainder, std::uint64_t divisor)
{
    assert(remainder < divisor);
    if (remainder == 0)
        return 0;
    return remainder > divisor - remainder ? Half | 1 : 1;
}

// −1, 0 or 1 as |a| is below, equal to or above |b|, neither a NaN. A
// subnormal or pseudo-denormal has the exponent of the smallest normal.
int CompareMagnitudes(SoftExtended a, SoftExtended b)
{
    assert(!a.IsNaN() && !b.IsNaN());
    const unsigned ea = a.ExponentField() == 0 ? 1 : a.ExponentField();
    const unsigned eb = b.ExponentField() == 0 ? 1 : b.ExponentField();
    if (ea != eb)
        return ea < eb ? -1 : 1;
    if (a.Significand() != b.Significand())
        return a.Significand() < b.Significand() ? -1 : 1;
    return 0;
}

// −1, 0 or 1 as a is below, equal to or above b, neither a NaN; zeros of
// either sign are equal.
int CompareOrdered(SoftExtended a, SoftExtended b)
{
    if (a.IsZero() && b.IsZero())
        return 0;
    if (a.IsNegative() != b.IsNegative())
        return a.IsNegative() ? -1 : 1;
    const int magnitude = CompareMagnitudes(a, b);
    return a.IsNegative() ? -magnitude : magnitude;
}

} // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) { return AddSigned(a, b, b.IsNegative()); }

SoftExtended operator-(SoftExtended a, SoftExtended b) { return AddSigned(a, b, !b.IsNegative()); }

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    const bool negative = a.IsNegative() != b.IsNegative();
    if (!AreNormal(a, b)) {
        if (a.IsNaN() || b.IsNaN())
            return PropagateNaN(a, b);
        if (a.IsInfinite() || b.IsInfinite()) {
            if (a.IsZero() || b.IsZero())
                return DefaultNaN; // 0 × ∞
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsZero())
            return Zero(negative);
    }

    const Normalized na = Normalize(a);
    const Normalized nb = Normalize(b);
    // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
    const Uint128 product = MultiplyWide(na.significand, nb.significand);
    int exponent = na.exponent + nb.exponent - Bias + 1;
    std::uint64_t significand = product.high;
    std::uint64_t extension = product.low;
    if ((significand & IntegerBit) == 0) {
        significand = (significand << 1) | (extension >> 63);
        extension <<= 1;
        --exponent;
    }
    return RoundAndPack(negative, exponent, significand, extension);
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    const bool negative = a.IsNegative() != b.IsNegative();
    if (!AreNormal(a, b)) {
        if (a.IsNaN() || b.IsNaN())
            return PropagateNaN(a, b);
        if (a.IsInfinite()) {
            if (b.IsInfinite())
                return DefaultNaN; // ∞ / ∞
            return Infinity(negative);
        }
        if (b.IsInfinite())
            return Zero(negative);
        if (b.IsZero()) {
            if (a.IsZero())
                return DefaultNaN; // 0 / 0
            // The unit would answer ∞ for finite operands: trapped, as overflow.
            throw EOverflow();
        }
        if (a.IsZero())
            return Zero(negative);
    }

    const Normalized na = Normalize(a);
    const Normalized nb = Normalize(b);
    // Dividend scaled so that the quotient has exactly 64 bits: 2^63 when
    // its significand is at least the divisor's, 2^64 otherwise.
    int exponent = na.exponent - nb.exponent + Bias;
    Uint128 dividend{na.significand >> 1, na.significand << 63};
    if (na.significand < nb.significand) {
        dividend = {na.significand, 0};
        --exponent;
    }
    const WideQuotient q = DivideWide(dividend, nb.significand);
    return RoundAndPack(negative, exponent, q.quotient, ExtensionOf(q.remainder, nb.significand));
}

SoftExtended SoftExtended::RoundToInteger() const
{
    if (IsNaN())
        return IsUnsupported() ? DefaultNaN : Quieted(*this);
    const int e = BinaryExponent();
    // From 2^63 up every value is an integer; infinities stay.
    if (e >= 63)
        return *this;
    const bool negative = IsNegative();
    // Below one half (subnormals and zeros included) the nearest integer is zero.
    if (e < -1)
        return Zero(negative);
    if (e == -1) {
        // [1/2, 1): exactly one half goes to the even zero.
        return significand_ > IntegerBit ? Pack(negative, Bias, IntegerBit) : Zero(negative);
    }

    const int fractionBits = 63 - e;
    const std::uint64_t unit = std::uint64_t{1} << fractionBits;
    const std::uint64_t half = unit >> 1;
    const std::uint64_t fraction = significand_ & (unit - 1);
    std::uint64_t integer = significand_ - fraction;
    if (RoundsUp(fraction, half, (integer & unit) != 0)) {
        integer += unit;
        if (integer == 0) // all ones rounded up: the next power of two
            return Pack(negative, ExponentField() + 1, IntegerBit);
    }
    if (integer == 0)
        return Zero(negative);
    return Pack(negative, ExponentField(), integer);
}

std::uint64_t SoftExtended::ToUint64() const
{
    const int e = BinaryExponent();
    assert(IsZero() || (!IsNegative() && e < 64 && RoundToInteger() == *this));
    if (IsZero() || e < 0)
        return 0;
    return significand_ >> (63 - e);
}

double SoftExtended::ToDouble() const
{
    // Bits below a double's 53-bit significand.
    constexpr int DroppedBits = 63 - double_format::FractionBits;
    constexpr std::uint64_t DroppedMask = (std::uint64_t{1} << DroppedBits) - 1;
    constexpr std::uint64_t DroppedHalf = std::uint64_t{1} << (DroppedBits - 1);

    const std::uint64_t sign = IsNegative() ? double_format::SignBit : 0;
    const auto make = [sign](std::uint64_t exponent, std::uint64_t fraction) {
        return std::bit_cast<double>(sign | (exponent << double_format::FractionBits) | fraction);
    };

    if (!IsNormal(*this)) {
        if (IsNaN()) {
            if (IsUnsupported())
                return std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
            // The payload's top bits, quieted.
            return make(double_format::ExponentMask,
                        ((significand_ >> DroppedBits) & double_format::FractionMask) | double_format::QuietBit);
        }
        if (IsInfinite())
            return make(double_format::ExponentMask, 0);
        if (IsZero())
            return make(0, 0);
    }

    const Normalized n = Normalize(*this);
    int e = n.exponent - Bias;
    if (e > double_format::MaxExponent)
        throw EOverflow();

    std::uint64_t significand = n.significand;
    if (e < double_format::MinExponent) {
        // A subnormal double: the value in units of 2^-1074, rounded once at
        // that precision. Rounding up to 2^52 gives the smallest normal, its
        // carry landing in the exponent field.
        std::uint64_t extension = 0;
        ShiftRightJam(significand, extension, DroppedBits + double_format::MinExponent - e);
        if (RoundsUp(extension, Half, (significand & 1) != 0))
            ++significand;
        return std::bit_cast<double>(sign | significand);
    }

    const std::uint64_t dropped = significand & DroppedMask;
    significand >>= DroppedBits;
    if (RoundsUp(dropped, DroppedHalf, (significand & 1) != 0)) {
        ++significand;
        if (significand == std::uint64_t{1} << (double_format::FractionBits + 1)) {
            significand >>= 1;
            ++e;
            // The midpoint between the largest double and 2^1024 lands here.
            if (e > double_format::MaxExponent)
                throw EOverflow();
        }
    }
    return make(static_cast<std::uint64_t>(e + double_format::Bias), significand & double_format::FractionMask);
}

bool operator==(SoftExtended a, SoftExtended b)
{
    return !a.IsNaN() && !b.IsNaN() && CompareOrdered(a, b) == 0;
}

bool operator<(SoftExtended a, SoftExtended b)
{
    return !a.IsNaN() && !b.IsNaN() && CompareOrdered(a, b) < 0;
}

bool operator<=(SoftExtended a, SoftExtended b)
{
    return !a.IsNaN() && !b.IsNaN() && CompareOrdered(a, b) <= 0;
}

} // namespace vantrel
