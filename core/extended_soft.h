#pragma once

// The extended type in software: the 80-bit extended format
// (extended_format.h) modelled with 64-bit integers. Every operation gives
// the bits the x87 unit gives with 64-bit precision, rounding to nearest and underflow, denormal
// and precision exceptions masked, including subnormal results and the NaNs
// it produces; where the unit would fault on overflow (or divide a finite
// value by zero) EOverflow is raised instead, as HardExtended does.

#include <bit>
#include <cstdint>

#include "extended_format.h"
#include "overflow.h"

namespace vantrel {

class SoftExtended {
    static constexpr int Bias = extended_format::Bias;
    static constexpr unsigned SignBit = extended_format::SignBit;
    static constexpr unsigned ExponentMask = extended_format::ExponentMask;
    static constexpr std::uint64_t IntegerBit = extended_format::IntegerBit;
    static constexpr std::uint64_t QuietBit = extended_format::QuietBit;

public:
    constexpr SoftExtended() = default;

    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        return SoftExtended(signExponent, significand);
    }
    static constexpr SoftExtended FromBits(ExtendedBits bits) { return FromBits(bits.signExponent, bits.significand); }
    static constexpr SoftExtended FromDouble(double d);
    static constexpr SoftExtended FromInteger(std::uint64_t n);

    std::uint16_t SignExponent() const { return signExponent_; }
    std::uint64_t Significand() const { return significand_; }
    ExtendedBits Bits() const { return {signExponent_, significand_}; }
    // The biased exponent less the bias; a subnormal or zero gives -16383.
    int BinaryExponent() const { return static_cast<int>(ExponentField()) - Bias; }

    // Encodings the unit does not support (a clear integer bit under a
    // non-zero exponent) behave as NaNs: they compare unordered.
    bool IsNaN() const
    {
        return ExponentField() == ExponentMask ? significand_ != IntegerBit : IsUnsupported();
    }
    bool IsInfinite() const { return ExponentField() == ExponentMask && significand_ == IntegerBit; }
    bool IsFinite() const { return ExponentField() != ExponentMask && !IsUnsupported(); }
    bool IsZero() const { return ExponentField() == 0 && significand_ == 0; }
    bool IsNegative() const { return (signExponent_ & SignBit) != 0; }

    SoftExtended Abs() const { return SoftExtended(ExponentField(), significand_); }
    SoftExtended operator-() const { return SoftExtended(signExponent_ ^ SignBit, significand_); }

    // Nearest integer, ties to even.
    SoftExtended RoundToInteger() const;

    // For an integral value in [0, 2^64).
    std::uint64_t ToUint64() const;

    // Rounds to double as a store does; a finite value that rounds beyond the
    // largest double is the overflow failure.
    double ToDouble() const;

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);

    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator<=(SoftExtended a, SoftExtended b);
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

    // The biased exponent, without the sign.
    unsigned ExponentField() const { return Bits().ExponentField(); }
    // A clear integer bit under a non-zero exponent: an encoding the unit
    // does not support.
    bool IsUnsupported() const { return ExponentField() != 0 && (significand_ & IntegerBit) == 0; }

private:
    constexpr SoftExtended(unsigned signExponent, std::uint64_t significand)
        : significand_(significand), signExponent_(static_cast<std::uint16_t>(signExponent))
    {
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

constexpr SoftExtended SoftExtended::FromDouble(double d)
{
    const auto bits = std::bit_cast<std::uint64_t>(d);
    const unsigned sign = (bits & double_format::SignBit) != 0 ? SignBit : 0;
    const auto exponent = static_cast<int>((bits >> double_format::FractionBits) & double_format::ExponentMask);
    const std::uint64_t fraction = bits & double_format::FractionMask;
    // The double's fraction sits right below the integer bit.
    const std::uint64_t aligned = fraction << (63 - double_format::FractionBits);

    if (exponent == double_format::ExponentMask) {
        if (fraction == 0)
            return SoftExtended(sign | ExponentMask, IntegerBit);
        // Loading a signalling NaN quiets it.
        return SoftExtended(sign | ExponentMask, IntegerBit | QuietBit | aligned);
    }
    if (exponent == 0) {
        if (fraction == 0)
            return SoftExtended(sign, 0);
        // A subnormal double is a normal extended real: fraction × 2^-1074.
        const int shift = std::countl_zero(fraction);
        return SoftExtended(sign | static_cast<unsigned>(Bias + 63 - shift + double_format::SubnormalUnitExponent),
                            fraction << shift);
    }
    return SoftExtended(sign | static_cast<unsigned>(exponent - double_format::Bias + Bias), IntegerBit | aligned);
}

constexpr SoftExtended SoftExtended::FromInteger(std::uint64_t n)
{
    if (n == 0)
        return SoftExtended();
    const int shift = std::countl_zero(n);
    return SoftExtended(static_cast<unsigned>(Bias + 63 - shift), n << shift);
}

} // namespace vantrel
