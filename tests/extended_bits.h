#pragma once

// Test helpers: extended values as the 20 hex digits of their encoding.

#include <cstdint>
#include <string>

#include "extended.h"
#include "extended_hex.h"

namespace vantrel::testing {

inline std::string Hex(Extended x) { return ExtendedHex(x.Bits()); }

inline Extended FromHex(const std::string& hex)
{
    return Extended::FromBits(static_cast<std::uint16_t>(std::stoul(hex.substr(0, 4), nullptr, 16)),
                              std::stoull(hex.substr(4), nullptr, 16));
}

} // namespace vantrel::testing
