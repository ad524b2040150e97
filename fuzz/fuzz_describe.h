#pragma once

// Short descriptions of fuzzed values for the message of a violated property.

#include <string>
#include <string_view>

#include "extended_hex.h"
#include "number_text.h"
#include "probe_text.h"
#include "probe_values.h"

namespace vantrel::fuzz {

// The text quoted as the probe quotes it, cut after 200 bytes.
inline std::string Quoted(std::string_view text)
{
    constexpr std::size_t Shown = 200;
    if (text.size() <= Shown)
        return probe::QuoteText(text);
    return probe::QuoteText(text.substr(0, Shown)) + "... (" + std::to_string(text.size()) + " bytes)";
}

// Either extended type's value as the probe writes it.
template <typename E>
std::string Hex(E x)
{
    return ExtendedHex(x.Bits());
}

} // namespace vantrel::fuzz
