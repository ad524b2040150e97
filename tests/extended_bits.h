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
inline Extended FromHex(std::string_view hex) { return Extended::FromBits(ParseExtendedHex(hex).value()); }

} // namespace vantrel::testing
