#pragma once

// The extended type on x87 hardware, the reference that the software model
// is checked against: GCC's long double on x86 is the 80-bit format with a
// 64-bit significand, and on Linux the unit runs with 64-bit precision and
// rounding to nearest, which is exactly the arithmetic the core needs.
// Overflow is not trapped by the hardware (traps stay masked in the
// process); each operation checks its result instead and raises EOverflow
// where a trapped unit would have faulted.

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "extended_format.h"
#include "overflow.h"

static_assert(LDBL_MANT_DIG == 64, "HardExtended needs the x87 80-bit long double");

namespace vantrel {

class HardExtended {
public:
    constexpr HardExtended() = default;

    static constexpr HardExtended FromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        return HardExtended(std::bit_cast<long double>(Layout{significand, signExponent, {}}));
    }
    static constexpr HardExtended FromBits(ExtendedBits bits) { return FromBits(bits.signExponent, bits.significand); }
    static constexpr HardExtended FromDouble(double d) { return HardExtended(d); }
    static constexpr HardExtended FromInteger(std::uint64_t n)
    {
        return HardExtended(static_cast<long double>(n));
    }

    std::uint16_t SignExponent() const { return Stored().signExponent; }
    std::uint64_t Significand() const { return Stored().significand; }
    ExtendedBits Bits() const { return {SignExponent(), Significand()}; }
    // The biased exponent less the bias; a subnormal or zero gives -16383.
    int BinaryExponent() const { return static_cast<int>(Bits().ExponentField()) - extended_format::Bias; }

    bool IsNaN() const { return std::isnan(value_); }
    bool IsInfinite() const { return std::isinf(value_); }
    bool IsFinite() const { return std::isfinite(value_); }
    bool IsZero() const { return value_ == 0.0L; }
    bool IsNegative() const { return std::signbit(value_); }

    HardExtended Abs() const { return HardExtended(std::fabs(value_)); }
    HardExtended operator-() const { return HardExtended(-value_); }

    // Nearest integer, ties to even (the unit's rounding mode is to nearest).
    HardExtended RoundToInteger() const { return HardExtended(__builtin_rintl(value_)); }

    // For an integral value in [0, 2^64). Read from the encoding: the
    // compiler's conversion switches the unit's rounding mode twice, which
    // costs more than the whole digit generation around it.
    std::uint64_t ToUint64() const
    {
        const int exponent = BinaryExponent();
        return exponent < 0 ? 0 : Significand() >> (63 - exponent);
    }

    // Rounds to double as a store does; a finite value that rounds beyond the
    // largest double is the overflow failure.
    double ToDouble() const
    {
        const double d = static_cast<double>(value_);
        if (std::isinf(d) && !IsInfinite())
            throw EOverflow();
        return d;
    }

    friend HardExtended operator+(HardExtended a, HardExtended b) { return Checked(a.value_ + b.value_, a, b); }
    friend HardExtended operator-(HardExtended a, HardExtended b) { return Checked(a.value_ - b.value_, a, b); }
    friend HardExtended operator*(HardExtended a, HardExtended b) { return Checked(a.value_ * b.value_, a, b); }
    friend HardExtended operator/(HardExtended a, HardExtended b) { return Checked(a.value_ / b.value_, a, b); }

    friend bool operator==(HardExtended a, HardExtended b) { return a.value_ == b.value_; }
    friend bool operator<(HardExtended a, HardExtended b) { return a.value_ < b.value_; }
    friend bool operator<=(HardExtended a, HardExtended b) { return a.value_ <= b.value_; }
    friend bool operator>(HardExtended a, HardExtended b) { return a.value_ > b.value_; }
    friend bool operator>=(HardExtended a, HardExtended b) { return a.value_ >= b.value_; }

private:
    struct Layout {
        std::uint64_t significand;
        std::uint16_t signExponent;
        std::uint16_t padding[3];
    };
    static_assert(sizeof(Layout) == sizeof(long double));

    constexpr explicit HardExtended(long double v) : value_(v) {}

    Layout Stored() const { return std::bit_cast<Layout>(value_); }

    // Only finite operands can overflow: infinities carry through silently.
    static HardExtended Checked(long double r, HardExtended a, HardExtended b)
    {
        if (std::isinf(r) && a.IsFinite() && b.IsFinite())
            throw EOverflow();
        return HardExtended(r);
    }

    long double value_ = 0.0L;
};

} // namespace vantrel
