// The 128-bit helpers of the software extended type, in both versions:
// products against a bit-by-bit product, quotients by n = q × d + r and,
// where the compiler has 128-bit integers, against them.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "wide_arithmetic.h"

namespace {

using vantrel::Uint128;
namespace portable = vantrel::portable;

// The project's default seed (tests/random_seed.cmake).
constexpr std::uint64_t Seed = VANTREL_DEFAULT_SEED;
constexpr int RandomCases = 200000;

// Operands that stress the carries and the quotient-digit correction.
std::vector<std::uint64_t> EdgeOperands()
{
    return {0,
            1,
            2,
            0xFFFFFFFF,
            0x100000000,
            0x7FFFFFFFFFFFFFFF,
            0x8000000000000000,
            0x8000000000000001,
            0x80000000FFFFFFFF,
            0xFFFFFFFF00000000,
            0xFFFFFFFF80000000,
            0xFFFFFFFFFFFFFFFE,
            0xFFFFFFFFFFFFFFFF};
}

// The product one bit at a time: slow, but plainly right.
Uint128 ShiftAndAddProduct(std::uint64_t a, std::uint64_t b)
{
    Uint128 sum;
    for (int bit = 0; bit < 64; ++bit) {
        if (((b >> bit) & 1) == 0)
            continue;
        const std::uint64_t low = bit == 0 ? a : a << bit;
        const std::uint64_t high = bit == 0 ? 0 : a >> (64 - bit);
        sum.low += low;
        sum.high += high + (sum.low < low ? 1 : 0);
    }
    return sum;
}

void ExpectProduct(std::uint64_t a, std::uint64_t b)
{
    const Uint128 expected = ShiftAndAddProduct(a, b);
    const Uint128 p = portable::MultiplyWide(a, b);
    EXPECT_EQ(p.high, expected.high) << std::hex << a << " * " << b;
    EXPECT_EQ(p.low, expected.low) << std::hex << a << " * " << b;
#if defined(VANTREL_NATIVE_WIDE)
    const Uint128 n = vantrel::native::MultiplyWide(a, b);
    EXPECT_EQ(n.high, expected.high) << std::hex << a << " * " << b;
    EXPECT_EQ(n.low, expected.low) << std::hex << a << " * " << b;
#endif
}

// n = q × d + r with r < d, checked through the portable product.
void ExpectQuotient(Uint128 n, std::uint64_t d)
{
    const vantrel::WideQuotient q = portable::DivideWide(n, d);
    ASSERT_LT(q.remainder, d);
    const Uint128 back = portable::MultiplyWide(q.quotient, d);
    const std::uint64_t low = back.low + q.remainder;
    const std::uint64_t high = back.high + (low < back.low ? 1 : 0);
    EXPECT_EQ(high, n.high) << std::hex << n.high << ":" << n.low << " / " << d;
    EXPECT_EQ(low, n.low) << std::hex << n.high << ":" << n.low << " / " << d;
#if defined(VANTREL_NATIVE_WIDE)
    const vantrel::WideQuotient native = vantrel::native::DivideWide(n, d);
    EXPECT_EQ(q.quotient, native.quotient);
    EXPECT_EQ(q.remainder, native.remainder);
#endif
}

TEST(WideArithmetic, ProductsOfEdgeOperands)
{
    for (const std::uint64_t a : EdgeOperands())
        for (const std::uint64_t b : EdgeOperands())
            ExpectProduct(a, b);
    EXPECT_EQ(portable::MultiplyWide(~std::uint64_t{0}, ~std::uint64_t{0}).high, 0xFFFFFFFFFFFFFFFE);
}

TEST(WideArithmetic, QuotientsOfEdgeOperands)
{
    for (const std::uint64_t d : EdgeOperands()) {
        if ((d >> 63) == 0)
            continue; // the divisor is normalized
        for (const std::uint64_t high : EdgeOperands())
            for (const std::uint64_t low : EdgeOperands())
                if (high < d)
                    ExpectQuotient({high, low}, d);
    }
}

TEST(WideArithmetic, RandomOperandsAgree)
{
    std::mt19937_64 random(Seed);
    for (int i = 0; i < RandomCases; ++i) {
        const std::uint64_t a = random() >> (random() % 64);
        const std::uint64_t b = random() >> (random() % 64);
        ExpectProduct(a, b);
        const std::uint64_t d = random() | (std::uint64_t{1} << 63);
        // High words just below the divisor make the digit estimates overshoot.
        const std::uint64_t high = (i % 2 == 0) ? random() % d : d - 1 - random() % 4;
        ExpectQuotient({high, random()}, d);
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << Seed << ", case " << i;
            return;
        }
    }
}

} // namespace
