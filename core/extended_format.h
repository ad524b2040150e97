#pragma once

// The 80-bit extended format: a sign-and-exponent word (the sign bit above
// a 15-bit exponent with bias 16383) and a 64-bit significand with an
// explicit integer bit. The one place that states its layout.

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

// An encoding as its two fields.
struct ExtendedBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;

    unsigned ExponentField() const { return signExponent & extended_format::ExponentMask; }
    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

constexpr ExtendedBits PositiveInfinityBits{extended_format::ExponentMask, extended_format::IntegerBit};

} // namespace vantrel
