#pragma once

// The 80-bit extended format: a sign-and-exponent word (the sign bit above
// a 15-bit exponent with bias 16383) and a 64-bit significand with an
// explicit integer bit. The one place that states its layout, and that of
// the double, which the stored lengths use and which widens into it exactly.

#include <cstdint>

namespace vantrel {

namespace extended_format {
constexpr int Bias = 16383;
constexpr unsigned SignBit = 0x8000;
constexpr unsigned ExponentMask = 0x7FFF; // the all-ones exponent: infinities and NaNs
constexpr int MaxBiasedExponent = 0x7FFE; // the largest of finite numbers
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
} // namespace extended_format

// The double (IEEE 754 binary64): a sign bit, an 11-bit biased exponent and
// a fraction below an implicit integer bit.
namespace double_format {
constexpr int FractionBits = 52;
constexpr int Bias = 1023;
constexpr std::uint64_t SignBit = std::uint64_t{1} << 63;
constexpr int ExponentMask = 0x7FF; // the all-ones exponent: infinities and NaNs
constexpr std::uint64_t FractionMask = (std::uint64_t{1} << FractionBits) - 1;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << (FractionBits - 1);
// The binary exponents of the largest finite and the smallest normal numbers.
constexpr int MaxExponent = Bias;
constexpr int MinExponent = 1 - Bias;
// A subnormal double is its fraction in units of 2^SubnormalUnitExponent (2^-1074).
constexpr int SubnormalUnitExponent = MinExponent - FractionBits;
} // namespace double_format

// An encoding as its two fields.
struct ExtendedBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;

    unsigned ExponentField() const { return signExponent & extended_format::ExponentMask; }
    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

constexpr ExtendedBits PositiveInfinityBits{extended_format::ExponentMask, extended_format::IntegerBit};

} // namespace vantrel
