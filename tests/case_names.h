#pragma once

// Names for the rows of parameterised tables, so that every test keeps one
// readable name from build to build. GoogleTest takes letters, digits and
// underscores only: other characters are spelt out.

#include <cstdio>
#include <string>
#include <string_view>

namespace vantrel::testing {

inline std::string CaseName(std::string_view text)
{
    if (text.empty())
        return "Empty";
    std::string name;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            name += c;
        else if (c == ' ')
            name += '_';
        else if (c == '-')
            name += "Minus";
        else if (c == '+')
            name += "Plus";
        else if (c == '.')
            name += "Point";
        else if (c == '"')
            name += "Quote";
        else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", u);
            name += hex;
        }
    }
    return name;
}

} // namespace vantrel::testing
