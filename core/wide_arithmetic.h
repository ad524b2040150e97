#pragma once

// 128-bit products and quotients for the software extended type. Where the
// compiler has a 128-bit integer it does the work; the portable versions use
// 32-bit halves in 64-bit arithmetic and are always compiled, so that they
// can be checked against the native ones wherever both exist.

#include <cstdint>

#if defined(__SIZEOF_INT128__) && !defined(VANTREL_PORTABLE_WIDE)
#define VANTREL_NATIVE_WIDE 1
#endif

namespace vantrel {

struct Uint128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

struct WideQuotient {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

namespace portable {

constexpr std::uint64_t LowHalf = 0xFFFFFFFF;

constexpr Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a1 = a >> 32, a0 = a & LowHalf;
    const std::uint64_t b1 = b >> 32, b0 = b & LowHalf;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // Three 32-bit terms meet in the middle column; their sum fits in 64 bits.
    const std::uint64_t middle = (p00 >> 32) + (p01 & LowHalf) + (p10 & LowHalf);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & LowHalf)};
}

// One 32-bit quotient digit of (top:next) / divisor, where top < divisor and
// divisor has its top bit set: the estimate from the divisor's high half is
// at most two too large, and the loop takes it back.
constexpr std::uint64_t QuotientDigit(std::uint64_t top, std::uint64_t next, std::uint64_t divisor)
{
    const std::uint64_t d1 = divisor >> 32, d0 = divisor & LowHalf;
    std::uint64_t q = top / d1;
    std::uint64_t r = top - q * d1;
    while (q > LowHalf || q * d0 > ((r << 32) | next)) {
        --q;
        r += d1;
        if (r > LowHalf)
            break;
    }
    return q;
}

// (n.high:n.low) / divisor for n.high < divisor and a divisor with its top bit set.
constexpr WideQuotient DivideWide(Uint128 n, std::uint64_t divisor)
{
    const std::uint64_t n1 = n.low >> 32, n0 = n.low & LowHalf;
    const std::uint64_t q1 = QuotientDigit(n.high, n1, divisor);
    const std::uint64_t rest = ((n.high << 32) | n1) - q1 * divisor;
    const std::uint64_t q0 = QuotientDigit(rest, n0, divisor);
    return {(q1 << 32) | q0, ((rest << 32) | n0) - q0 * divisor};
}

} // namespace portable

#if defined(VANTREL_NATIVE_WIDE)

namespace native {

__extension__ typedef unsigned __int128 uint128;

constexpr Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b)
{
    const uint128 p = static_cast<uint128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

constexpr WideQuotient DivideWide(Uint128 n, std::uint64_t divisor)
{
    const uint128 numerator = (static_cast<uint128>(n.high) << 64) | n.low;
    const auto quotient = static_cast<std::uint64_t>(numerator / divisor);
    // The remainder is below the divisor, so its low 64 bits are all of it.
    return {quotient, n.low - quotient * divisor};
}

} // namespace native

using native::DivideWide;
using native::MultiplyWide;

#else

using portable::DivideWide;
using portable::MultiplyWide;

#endif

} // namespace vantrel
