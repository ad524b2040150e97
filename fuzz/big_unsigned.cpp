/*
 * Implements unsigned integers of unlimited size on 32-bit limbs, so that a product of two limbs
 * plus its carries fits in 64 bits. Operations that can leave zero limbs at the top end with Trim,
 * which makes zero an empty vector; IsZero, BitLength and Compare rely on that form. The mutating
 * methods change the object in place and return it, so that calls can be chained.
 */
#include "big_unsigned.h"

#include <algorithm>
#include <bit>

namespace vantrel::fuzz {

BigUnsigned::BigUnsigned(std::uint64_t n)
{
    // Trim drops the high half when it is zero: 5 is stored as {5}, and 0 as no limbs.
    limbs_ = {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32)};
    Trim();
}

BigUnsigned BigUnsigned::FromDecimal(std::string_view digits)
{
    BigUnsigned n;
    // Works from the leading digit down: "120" passes through 1, 12 and 120. Empty text gives
    // zero.
    for (const char c : digits)
        n.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    return n;
}


int BigUnsigned::BitLength() const
{
    if (limbs_.empty())
        return 0;
    // Limbs below the top one count in full: {0, 1} is 2^32 and gives 32 + 1 = 33.
    return static_cast<int>(32 * (limbs_.size() - 1) + std::bit_width(limbs_.back()));
}

int BigUnsigned::TrailingZeroBits() const
{
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        if (limbs_[i] != 0)
            return static_cast<int>(32 * i) + std::countr_zero(limbs_[i]);
    }
    return 0;
}

bool BigUnsigned::Bit(int index) const
{
    const auto limb = static_cast<std::size_t>(index / 32);
    // Indexes below zero or past the top limb read as 0, so Bits64 may reach beyond either end.
    return index >= 0 && limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1) != 0;
}

std::uint64_t BigUnsigned::Bits64(int from) const
{
    std::uint64_t bits = 0;
    for (int i = 63; i >= 0; --i)
        bits = (bits << 1) | (Bit(from + i) ? 1 : 0);
    return bits;
}

bool BigUnsigned::AnyBitBelow(int index) const
{
    // Zero needs its own test because TrailingZeroBits returns 0 for it, just as for an odd
    // number.
    return index > 0 && !IsZero() && TrailingZeroBits() < index;
}

BigUnsigned& BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // At most (2^32 - 1)^2 + (2^32 - 1), which is below 2^64. For zero the loop does not run,
        // and the addend alone becomes the first limb.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
    return *this;
}

BigUnsigned& BigUnsigned::MultiplyByPowerOfTen(int exponent)
{
    *this = *this * PowerOfTen(exponent);
    return *this;
}

const BigUnsigned& BigUnsigned::PowerOfTen(int exponent)
{
    // The table is extended one power at a time up to the exponent asked for. Growing it can move
    // the elements, so a returned reference must not be held across a call with a larger exponent.
    static std::vector<BigUnsigned> powers{BigUnsigned(1)};
    while (powers.size() <= static_cast<std::size_t>(exponent)) {
        BigUnsigned next = powers.back();
        powers.push_back(next.MultiplyAdd(10, 0));
    }
    return powers[static_cast<std::size_t>(exponent)];
}

BigUnsigned& BigUnsigned::ShiftLeft(int bits)
{
    if (IsZero() || bits <= 0)
        return *this;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    // The extra limb takes the bits pushed out of the old top limb; Trim removes it if it stays
    // zero. Shifting {1} by 33 gives {0, 2, 0}, then {0, 2}.
    std::vector<std::uint32_t> shifted(limbs_.size() + whole + 1, 0);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t wide = std::uint64_t{limbs_[i]} << part;
        shifted[i + whole] |= static_cast<std::uint32_t>(wide);
        shifted[i + whole + 1] |= static_cast<std::uint32_t>(wide >> 32);
    }
    limbs_ = std::move(shifted);
    Trim();
    return *this;
}

BigUnsigned& BigUnsigned::ShiftRight(int bits)
{
    if (bits <= 0)
        return *this;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    if (whole >= limbs_.size()) {
        limbs_.clear();
        return *this;
    }
    // In place, low limbs first: each reads only limbs at or above itself.
    const std::size_t kept = limbs_.size() - whole;
    for (std::size_t i = 0; i < kept; ++i) {
        std::uint64_t wide = limbs_[i + whole];
        if (i + whole + 1 < limbs_.size())
            wide |= std::uint64_t{limbs_[i + whole + 1]} << 32;
        limbs_[i] = static_cast<std::uint32_t>(wide >> part);
    }
    limbs_.resize(kept);
    Trim();
    return *this;
}

BigUnsigned& BigUnsigned::Subtract(const BigUnsigned& other)
{
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
        if (i < other.limbs_.size())
            difference -= other.limbs_[i];
        // A negative difference is at least -2^32, so adding 2^32 once brings it back into limb
        // range. A borrow left after the top limb is lost, hence the need for other <= this.
        borrow = difference < 0 ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
    return *this;
}

int Compare(const BigUnsigned& a, const BigUnsigned& b)
{
    // With no zero limbs at the top, the longer number is the larger one.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b)
{
    BigUnsigned product;
    if (a.IsZero() || b.IsZero())
        return product;
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // The largest sum is (2^32 - 1)^2 + 2 × (2^32 - 1) = 2^64 - 1, which just fits.
            const std::uint64_t sum = std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        // No earlier row has reached this limb, so the carry is stored, not added.
        product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return product;
}

void BigUnsigned::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

} // namespace vantrel::fuzz
