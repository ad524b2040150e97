#pragma once

// Reading fields out of a fuzz input.

#include <cstddef>
#include <cstdint>

namespace vantrel::fuzz {

// count bytes from byte from on as a little-endian number; bytes beyond the
// input count as zero.
inline std::uint64_t Little(const std::uint8_t* data, std::size_t size, std::size_t from, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = (value << 8) | (from + i < size ? data[from + i] : 0);
    return value;
}

} // namespace vantrel::fuzz
