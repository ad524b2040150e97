#pragma once

// Test helpers: extended values as the 20 hex digits of their encoding.

#include <cstdint>
#include <string>
#include <string_view>

#include "extended.h"
#include "extended_hex.h"

namespace vantrel::testing {

inline std::string Hex(Extended x) { return ExtendedHex(x.Bits()); }

// Throws on a text that is not 20 hex digits.
inline Extended FromHex(std::string_view hex)
{
    const auto word = ParseHex(hex.substr(0, 4), 4);
    const auto significand = ParseHex(hex.substr(4), 16);
    return Extended::FromBits(static_cast<std::uint16_t>(word.value()), significand.value());
}

} // namespace vantrel::testing
