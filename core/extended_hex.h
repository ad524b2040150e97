#pragma once

// Numbers as fixed counts of hex digits, the one table and parser of them:
// an extended encoding as 20 upper-case hex digits (the sign-and-exponent
// word, then the significand), in which the probe answers and the tests and
// fuzz targets report values, and the probe's other hex tokens.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "extended_format.h"

namespace vantrel {

inline constexpr char HexDigits[] = "0123456789ABCDEF";

// The value of one hex digit of either case, or -1 for any other character.
constexpr int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The low digitCount hex digits of value, most significant first, upper case.
inline void AppendHex(std::string& out, std::uint64_t value, int digitCount)
{
    for (int shift = (digitCount - 1) * 4; shift >= 0; shift -= 4)
        out += HexDigits[(value >> shift) & 0xF];
}

// Exactly digitCount (at most 16) hex digits of either case.
inline std::optional<std::uint64_t> ParseHex(std::string_view token, std::size_t digitCount)
{
    if (token.size() != digitCount)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : token) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | static_cast<unsigned>(digit);
    }
    return value;
}

// Exactly 20 hex digits of either case: the sign-and-exponent word, then the
// significand.
inline std::optional<ExtendedBits> ParseExtendedHex(std::string_view token)
{
    if (token.size() != 20)
        return std::nullopt;
    const auto word = ParseHex(token.substr(0, 4), 4);
    const auto significand = ParseHex(token.substr(4), 16);
    if (!word || !significand)
        return std::nullopt;
    return ExtendedBits{static_cast<std::uint16_t>(*word), *significand};
}

inline std::string ExtendedHex(ExtendedBits bits)
{
    std::string out;
    out.reserve(20);
    AppendHex(out, bits.signExponent, 4);
    AppendHex(out, bits.significand, 16);
    return out;
}

} // namespace vantrel
