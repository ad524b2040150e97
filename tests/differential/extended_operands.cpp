#include "extended_operands.h"

#include <algorithm>
#include <bit>

namespace vantrel::differential {

namespace {

using namespace extended_format;

// The bits of an extended significand below a double's 53.
constexpr int BelowDouble = 63 - double_format::FractionBits;

std::uint64_t LowMask(int count) { return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1; }

// The significand normalized (integer bit set) and how far it moved up.
std::uint64_t Normalized(std::uint64_t significand, int& shift)
{
    shift = std::countl_zero(significand);
    return significand << shift;
}

} // namespace

std::uint64_t OperandGenerator::Significand()
{
    const std::uint64_t kind = Below(100);
    if (kind < 40)
        return Next() | IntegerBit;
    if (kind < 50)
        return IntegerBit; // a power of two
    if (kind < 58)
        return ~std::uint64_t{0};
    if (kind < 66)
        return IntegerBit | (Next() >> Between(40, 63)); // just above a power of two
    if (kind < 74)
        return ~std::uint64_t{0} << Between(0, 20); // just below the next power of two
    if (kind < 87) {
        // A few bits: exact products and quotients.
        std::uint64_t s = IntegerBit;
        for (int i = Between(0, 3); i > 0; --i)
            s |= std::uint64_t{1} << Between(0, 62);
        return s;
    }
    // Dense on top, zeros below.
    return (Next() | IntegerBit) & ~LowMask(Between(1, 62));
}

std::uint64_t OperandGenerator::WithRoundingPattern(std::uint64_t significand, int count)
{
    count = std::clamp(count, 1, 64);
    const std::uint64_t mask = LowMask(count);
    const std::uint64_t half = std::uint64_t{1} << (count - 1);
    std::uint64_t pattern = 0;
    switch (Below(7)) {
    case 0: pattern = half; break;
    case 1: pattern = half - 1; break;
    case 2: pattern = half + 1; break;
    case 3: pattern = 0; break;
    case 4: pattern = mask; break;
    case 5: pattern = half | (Next() & mask); break;
    default: pattern = Next() & mask; break;
    }
    return (significand & ~mask) | (pattern & mask);
}

ExtendedBits OperandGenerator::Finite(int biasedExponent)
{
    const std::uint16_t sign = RandomSign();
    if (biasedExponent < 1) {
        // Below the normal range: a subnormal of about that size.
        const int shift = std::min(1 - biasedExponent, 63);
        const std::uint64_t s = Significand() >> shift;
        return {sign, s != 0 ? s : 1};
    }
    return {static_cast<std::uint16_t>(sign | std::min(biasedExponent, MaxBiasedExponent)), Significand()};
}

ExtendedBits OperandGenerator::Special()
{
    const std::uint16_t sign = RandomSign();
    switch (Below(12)) {
    case 0:
    case 1: return {sign, 0};
    case 2:
    case 3: return {static_cast<std::uint16_t>(sign | ExponentMask), IntegerBit};
    case 4:
    case 5: return {static_cast<std::uint16_t>(sign | ExponentMask), IntegerBit | QuietBit | (Next() >> Between(2, 63))};
    case 6: return {static_cast<std::uint16_t>(sign | ExponentMask), IntegerBit | ((Next() >> Between(2, 63)) | 1)};
    case 7: return {0xFFFF, IntegerBit | QuietBit};
    case 8: return {static_cast<std::uint16_t>(sign | Between(1, MaxBiasedExponent)), (Next() >> 1) >> Between(0, 63)};
    case 9: return {static_cast<std::uint16_t>(sign | ExponentMask), (Next() >> 1) >> Between(0, 63)};
    case 10: return {sign, IntegerBit | (Next() >> Between(1, 63))}; // pseudo-denormal
    default: return {static_cast<std::uint16_t>(sign | ExponentMask), IntegerBit | QuietBit};
    }
}

ExtendedBits OperandGenerator::Any()
{
    const std::uint64_t kind = Below(100);
    if (kind < 35)
        return Finite(Between(1, MaxBiasedExponent));
    if (kind < 55)
        return Finite(Bias + Between(-70, 70));
    if (kind < 67)
        return Finite(Between(-64, 3));
    if (kind < 77)
        return Finite(Between(MaxBiasedExponent - 3, MaxBiasedExponent));
    return Special();
}

OperandPair OperandGenerator::ForAdd()
{
    const std::uint64_t kind = Below(100);
    if (kind < 25)
        return {Any(), Any()};
    if (kind < 70) {
        // b lies d places below a, with a rounding pattern in the bits that
        // fall below a's last place (one more or less for a carry or a
        // cancellation), near the top of the range in part.
        const bool high = kind >= 55;
        const int d = Between(0, 67);
        const int ea = high ? Between(MaxBiasedExponent - 2, MaxBiasedExponent) : Between(d + 1, MaxBiasedExponent);
        ExtendedBits a = Finite(ea);
        const std::uint64_t sb = WithRoundingPattern(Significand(), d + Between(-1, 1)) | IntegerBit;
        const ExtendedBits b{static_cast<std::uint16_t>(RandomSign() | (ea - d)), sb};
        return Chance(50) ? OperandPair{a, b} : OperandPair{b, a};
    }
    if (kind < 85) {
        // Nearly equal magnitudes: deep cancellation.
        const ExtendedBits a = Finite(Between(1, MaxBiasedExponent));
        ExtendedBits b = a;
        b.signExponent ^= static_cast<std::uint16_t>(Chance(50) ? SignBit : 0u);
        b.significand = (a.significand + Next() % 5 - 2) | IntegerBit;
        if (Chance(30) && b.ExponentField() > 1)
            b = {static_cast<std::uint16_t>(b.signExponent - 1), ~std::uint64_t{0} << Between(0, 3)};
        return {a, b};
    }
    return {Finite(Between(-66, 3)), Finite(Between(-66, 3))};
}

std::uint64_t OperandGenerator::ShortInteger(int bits)
{
    const std::uint64_t top = std::uint64_t{1} << (bits - 1);
    return ((Next() & LowMask(bits)) | top | 1);
}

OperandPair OperandGenerator::ForMultiply()
{
    const std::uint64_t kind = Below(100);
    if (kind < 20)
        return {Any(), Any()};
    if (kind < 45) {
        // Significands u·2^t and v·2^s with u, v odd and t + s = 62 or 63:
        // the exact product ends in a one exactly at or next to the rounding
        // point, which makes ties.
        const int t = Between(0, 62);
        const int s = std::max(0, Between(62, 63) - t);
        const std::uint64_t sa = (((Next() | IntegerBit) >> t) << t) | (std::uint64_t{1} << t);
        const std::uint64_t sb = (((Next() | IntegerBit) >> s) << s) | (std::uint64_t{1} << s);
        // The product's exponent mostly inside the normal range.
        const int target = Chance(80) ? Between(1, MaxBiasedExponent) : Between(MaxBiasedExponent - 2, MaxBiasedExponent + 1);
        const int ea = Between(std::max(1, target + Bias - 1 - MaxBiasedExponent), std::min(MaxBiasedExponent, target + Bias - 2));
        const int eb = target - ea + Bias - 1;
        return {{static_cast<std::uint16_t>(RandomSign() | ea), sa}, {static_cast<std::uint16_t>(RandomSign() | eb), sb}};
    }
    if (kind < 65) {
        // Product exponent at the top of the range or across the subnormal range.
        const int ea = Between(1, MaxBiasedExponent);
        const int target = Chance(50) ? Between(MaxBiasedExponent - 3, MaxBiasedExponent + 2) : Between(-70, 3);
        const int eb = std::clamp(target - ea + Bias - 1 + Between(0, 1), -64, MaxBiasedExponent);
        return {Finite(ea), Finite(eb)};
    }
    if (kind < 85) {
        // Short significands whose exact product, pushed down into the
        // subnormal range, has its lowest one bit at the rounding point.
        const int ka = Between(1, 40);
        const int kb = Between(1, 64 - ka);
        const std::uint64_t ua = ShortInteger(ka), ub = ShortInteger(kb);
        int shift = 0;
        const std::uint64_t product = Normalized(ua * ub, shift);
        const int lowest = std::countr_zero(product);
        // The product's biased exponent is ea + eb − 16383 + 65 − ka − kb − shift;
        // at −lowest the rounding shift is lowest + 1 places.
        const int ea = Between(1, Bias);
        const int eb = -lowest - ea + Bias - 65 + ka + kb + shift + Between(-1, 1);
        return {{static_cast<std::uint16_t>(RandomSign() | ea), ua << (64 - ka)},
                {static_cast<std::uint16_t>(RandomSign() | std::clamp(eb, 1, MaxBiasedExponent)), ub << (64 - kb)}};
    }
    return {Finite(Between(-64, 3)), Finite(Bias + Between(-70, 70))};
}

OperandPair OperandGenerator::ForDivide()
{
    const std::uint64_t kind = Below(100);
    if (kind < 20)
        return {Any(), Any()};
    if (kind < 60) {
        // Quotient exponent at the top of the range or across the subnormal range.
        const int eb = Between(1, MaxBiasedExponent);
        const int target = Chance(50) ? Between(MaxBiasedExponent - 3, MaxBiasedExponent + 2) : Between(-70, 3);
        const int ea = std::clamp(target + eb - Bias + Between(0, 1), -64, MaxBiasedExponent);
        return {Finite(ea), Finite(eb)};
    }
    if (kind < 85) {
        // a = b·q exactly with short b and q, so that the quotient q, pushed
        // into the subnormal range, has its lowest one bit at the rounding point.
        const int kb = Between(1, 40);
        const int kq = Between(1, 64 - kb);
        const std::uint64_t ub = ShortInteger(kb), uq = ShortInteger(kq);
        int shiftA = 0, shiftB = 0, shiftQ = 0;
        const std::uint64_t sa = Normalized(ub * uq, shiftA);
        const std::uint64_t sb = Normalized(ub, shiftB);
        const int lowest = std::countr_zero(Normalized(uq, shiftQ));
        // The quotient's biased exponent is ea − eb + shiftA − shiftB − shiftQ + 16383 + 63.
        const int eb = Between(Bias + 200, MaxBiasedExponent);
        const int ea = -lowest + Between(-1, 1) + eb - shiftA + shiftB + shiftQ - Bias - 63;
        return {{static_cast<std::uint16_t>(RandomSign() | std::clamp(ea, 1, MaxBiasedExponent)), sa},
                {static_cast<std::uint16_t>(RandomSign() | eb), sb}};
    }
    if (kind < 95) {
        // Powers of two as divisors shift the dividend exactly.
        const ExtendedBits a = Finite(Between(1, MaxBiasedExponent));
        return {a, {static_cast<std::uint16_t>(RandomSign() | Between(1, MaxBiasedExponent)), IntegerBit}};
    }
    return {Any(), Special()};
}

OperandPair OperandGenerator::ForCompare()
{
    const std::uint64_t kind = Below(100);
    const ExtendedBits a = Any();
    if (kind < 25)
        return {a, Any()};
    if (kind < 45)
        return {a, a};
    if (kind < 60)
        return {a, {static_cast<std::uint16_t>(a.signExponent ^ 0x8000), a.significand}};
    if (kind < 80) {
        // Neighbours: one unit in the last place, or one exponent, apart.
        ExtendedBits b = a;
        if (Chance(50))
            b.significand += Chance(50) ? 1 : ~std::uint64_t{0};
        else
            b.signExponent = static_cast<std::uint16_t>(b.signExponent + (Chance(50) ? 1 : 0xFFFF));
        return {a, b};
    }
    if (kind < 90) {
        // Zeros of both signs, and pseudo-denormals against their normal twins.
        const std::uint64_t s = IntegerBit | (Next() >> Between(1, 63));
        if (Chance(50))
            return {{RandomSign(), 0}, {RandomSign(), 0}};
        const std::uint16_t sign = RandomSign();
        return {{sign, s}, {static_cast<std::uint16_t>(sign | 1), s}};
    }
    return {Special(), a};
}

ExtendedBits OperandGenerator::ForToDouble()
{
    const std::uint64_t kind = Below(100);
    if (kind < 30) {
        const int e = Between(double_format::MinExponent, double_format::MaxExponent);
        return {static_cast<std::uint16_t>(RandomSign() | (Bias + e)),
                WithRoundingPattern(Significand(), BelowDouble) | IntegerBit};
    }
    if (kind < 50) {
        // Around the largest double: the top 53 bits mostly ones.
        const int e = Between(double_format::MaxExponent - 2, double_format::MaxExponent + 2);
        const std::uint64_t s = Chance(70) ? ~std::uint64_t{0} << Between(0, 14) : Significand();
        return {static_cast<std::uint16_t>(RandomSign() | (Bias + e)), WithRoundingPattern(s, BelowDouble) | IntegerBit};
    }
    if (kind < 80) {
        // Across the double subnormal range, rounding where its precision
        // ends, at 2^SubnormalUnitExponent.
        const int e = Between(double_format::SubnormalUnitExponent - 16, double_format::MinExponent + 2);
        return {static_cast<std::uint16_t>(RandomSign() | (Bias + e)),
                WithRoundingPattern(Significand(), 63 - e + double_format::SubnormalUnitExponent) | IntegerBit};
    }
    if (kind < 90)
        return Any();
    // Far outside the double range both ways.
    return Chance(50) ? Finite(Between(-64, Bias - 1100)) : Finite(Between(Bias + 1100, MaxBiasedExponent));
}

ExtendedBits OperandGenerator::ForRoundToInteger()
{
    if (Chance(25))
        return Any();
    const int e = Between(-3, 64);
    return {static_cast<std::uint16_t>(RandomSign() | (Bias + e)), WithRoundingPattern(Significand(), 63 - e) | IntegerBit};
}

ExtendedBits OperandGenerator::ForToUint64()
{
    if (Chance(3))
        return {0, 0};
    const int e = Between(0, 63);
    const std::uint64_t s = (Significand() & ~LowMask(63 - e)) | IntegerBit;
    return {static_cast<std::uint16_t>(Bias + e), s};
}

std::uint64_t OperandGenerator::DoubleBits()
{
    const std::uint64_t sign = Chance(50) ? double_format::SignBit : 0;
    const std::uint64_t fraction = Next() >> Between(64 - double_format::FractionBits, 63);
    const std::uint64_t infinity = std::uint64_t{double_format::ExponentMask} << double_format::FractionBits;
    switch (Below(8)) {
    case 0: return sign | fraction;                                                     // subnormal
    case 1: return sign;                                                                // zero
    case 2: return sign | infinity;                                                     // infinity
    case 3: return sign | infinity | double_format::QuietBit | fraction;                // quiet NaN
    case 4: return sign | infinity | (fraction | 1);                                    // signalling NaN
    case 5: return sign | (std::uint64_t{1} << double_format::FractionBits) | fraction; // smallest normals
    default: return Next();
    }
}

std::uint64_t OperandGenerator::Integer()
{
    if (Chance(2))
        return 0;
    return Next() >> Between(0, 63);
}

} // namespace vantrel::differential
