#include "decimal_rounding.h"

#include <algorithm>

namespace vantrel::fuzz {

namespace {

using namespace extended_format;

// A significand of 64 bits with the information below it.
struct Truncated {
    std::uint64_t significand;
    int exponent; // of the significand's top bit
    bool roundBit;
    bool sticky;
};

// n × 10^scale for scale >= 0: an integer, cut to its top 64 bits.
Truncated TruncateInteger(BigUnsigned m)
{
    const int length = m.BitLength();
    if (length <= 64)
        return {m.Bits64(0) << (64 - length), length - 1, false, false};
    const int dropped = length - 64;
    return {m.Bits64(dropped), length - 1, m.Bit(dropped - 1), m.AnyBitBelow(dropped - 1)};
}

// n / 10^-scale for scale < 0: a quotient of 64 significant bits by long
// division, with the remainder for the rounding.
Truncated TruncateQuotient(BigUnsigned n, int scale)
{
    BigUnsigned divisor = BigUnsigned::PowerOfTen(-scale);
    // With this shift the quotient lies in (2^63, 2^65).
    const int shift = 64 + divisor.BitLength() - n.BitLength();
    if (shift > 0)
        n.ShiftLeft(shift);
    else
        divisor.ShiftLeft(-shift);

    unsigned __int128 quotient = 0;
    BigUnsigned step = divisor;
    step.ShiftLeft(64);
    for (int bit = 64; bit >= 0; --bit, step.ShiftRight(1)) {
        if (Compare(n, step) >= 0) {
            n.Subtract(step);
            quotient |= static_cast<unsigned __int128>(1) << bit;
        }
    }
    const bool remainder = !n.IsZero();
    if (quotient >> 64 != 0)
        return {static_cast<std::uint64_t>(quotient >> 1), 64 - shift, (quotient & 1) != 0, remainder};
    BigUnsigned twice = n;
    twice.ShiftLeft(1);
    const int half = Compare(twice, divisor);
    return {static_cast<std::uint64_t>(quotient), 63 - shift, half >= 0, half > 0};
}

} // namespace

RoundedExtended RoundToExtended(const BigUnsigned& n, int scale, bool negative)
{
    const auto sign = static_cast<std::uint16_t>(negative ? 0x8000 : 0);
    if (n.IsZero())
        return {RoundedExtended::Kind::Finite, {sign, 0}};

    Truncated t;
    if (scale >= 0) {
        BigUnsigned m = n;
        t = TruncateInteger(m.MultiplyByPowerOfTen(scale));
    } else {
        t = TruncateQuotient(n, scale);
    }
    // Below the normal range the format keeps fewer bits than 64.
    if (t.exponent + Bias < 1)
        return {RoundedExtended::Kind::BelowNormal, {sign, 0}};
    if (t.roundBit && (t.sticky || (t.significand & 1) != 0)) {
        ++t.significand;
        if (t.significand == 0) { // carried out of the top bit
            t.significand = IntegerBit;
            ++t.exponent;
        }
    }
    const int biased = t.exponent + Bias;
    if (biased > MaxBiasedExponent)
        return {RoundedExtended::Kind::Overflow, {sign, 0}};
    return {RoundedExtended::Kind::Finite, {static_cast<std::uint16_t>(sign | biased), t.significand}};
}

bool ExceedsLargestExtended(const BigUnsigned& n, int scale)
{
    // (2^64 - 1) × 2^(16383 - 63)
    BigUnsigned largest(~std::uint64_t{0});
    largest.ShiftLeft(MaxBiasedExponent - Bias - 63);
    BigUnsigned value = n;
    if (scale >= 0)
        value.MultiplyByPowerOfTen(scale);
    else
        largest.MultiplyByPowerOfTen(-scale);
    return Compare(value, largest) > 0;
}

unsigned __int128 StepsApart(ExtendedBits a, ExtendedBits b)
{
    // Position on the number line: subnormals count up from 0 to 2^63, and
    // each binade of a normal exponent adds 2^63 more.
    const auto position = [](ExtendedBits x) {
        const unsigned biased = x.ExponentField();
        if (biased == 0)
            return static_cast<unsigned __int128>(x.significand);
        return (static_cast<unsigned __int128>(biased - 1) << 63) + x.significand;
    };
    const auto pa = position(a);
    const auto pb = position(b);
    return std::max(pa, pb) - std::min(pa, pb);
}

} // namespace vantrel::fuzz
