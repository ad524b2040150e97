#pragma once

// An extended encoding as 20 upper-case hex digits: the sign-and-exponent
// word, then the significand. The probe answers in this form, and the tests
// and fuzz targets report values in it.

#include <cstdint>
#include <string>

#include "extended_format.h"

namespace vantrel {

inline std::string ExtendedHex(ExtendedBits bits)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    std::string out(20, '0');
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(3 - i)] = Digits[(bits.signExponent >> (4 * i)) & 0xF];
    for (int i = 0; i < 16; ++i)
        out[static_cast<std::size_t>(19 - i)] = Digits[(bits.significand >> (4 * i)) & 0xF];
    return out;
}

} // namespace vantrel
