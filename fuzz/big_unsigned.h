#pragma once

// Unsigned integers of any size, just enough for exact decimal-to-binary
// rounding in the fuzz targets: the reference they compare the core with
// must not itself round.

#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel::fuzz {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t n);
    // digits: '0' ... '9' only.
    static BigUnsigned FromDecimal(std::string_view digits);

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const;
    // The number of trailing zero bits; 0 for zero.
    int TrailingZeroBits() const;
    bool Bit(int index) const;
    // Bits [from, from + 64) as an integer.
    std::uint64_t Bits64(int from) const;
    // True when any bit below index is set.
    bool AnyBitBelow(int index) const;

    BigUnsigned& MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    BigUnsigned& MultiplyByPowerOfTen(int exponent);
    // 10^exponent for exponent >= 0, kept once computed.
    static const BigUnsigned& PowerOfTen(int exponent);
    BigUnsigned& ShiftLeft(int bits);
    BigUnsigned& ShiftRight(int bits);
    // this -= other, for other <= this.
    BigUnsigned& Subtract(const BigUnsigned& other);

    friend int Compare(const BigUnsigned& a, const BigUnsigned& b);
    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b);

private:
    void Trim();

    std::vector<std::uint32_t> limbs_; // little-endian, no leading zero limbs
};

} // namespace vantrel::fuzz
