/*
 * Converts the probe's number tokens to and from values. Floating-point values pass as their raw
 * bits, so no decimal rounding occurs and the sign of zero survives, while integers are parsed
 * digit by digit with a range check.
 */
#include "probe_values.h"

#include <bit>
#include <limits>

#include "extended_hex.h"

namespace vantrel::probe {

namespace {

// The magnitude of the most negative 32-bit integer.
constexpr std::int64_t Int32Limit = std::int64_t{1} << 31;

} // namespace

bool IsCanonical(ExtendedBits bits)
{
    const bool integerBit = (bits.significand & extended_format::IntegerBit) != 0;
    // Zero and denormals have exponent 0 and a clear integer bit.
    if (bits.ExponentField() == 0)
        return !integerBit;
    return integerBit;
}

std::string FormatExtended(Extended value) { return ExtendedHex(value.Bits()); }

std::optional<double> ParseDouble(std::string_view token)
{
    const auto bits = ParseHex(token, 16);
    if (!bits)
        return std::nullopt;
    return std::bit_cast<double>(*bits);
}

std::string FormatDouble(double value)
{
    std::string out;
    out.reserve(16);
    AppendHex(out, std::bit_cast<std::uint64_t>(value), 16);
    return out;
}

std::optional<std::int32_t> ParseInt32(std::string_view token)
{
    const bool negative = !token.empty() && token[0] == '-';
    const std::string_view digits = negative ? token.substr(1) : token;
    if (digits.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked at each digit, so magnitude never exceeds 21474836489 and a token of any length
        // cannot overflow 64 bits.
        if (magnitude > Int32Limit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // 2147483648 passes the loop, but only with a minus sign does it fit.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace vantrel::probe
