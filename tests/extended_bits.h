#pragma once

// Test helpers: extended values as the 20 hex digits of their encoding.

#include <cstdint>
#include <cstdio>
#include <string>

#include "extended.h"

namespace vantrel::testing {

inline std::string Hex(Extended x)
{
    char buffer[21];
    std::snprintf(buffer, sizeof buffer, "%04X%016llX", static_cast<unsigned>(x.SignExponent()),
                  static_cast<unsigned long long>(x.Significand()));
    return buffer;
}

inline Extended FromHex(const std::string& hex)
{
    return Extended::FromBits(static_cast<std::uint16_t>(std::stoul(hex.substr(0, 4), nullptr, 16)),
                              std::stoull(hex.substr(4), nullptr, 16));
}

} // namespace vantrel::testing
