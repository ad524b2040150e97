#pragma once

// Test helper: the stored lengths compared bit for bit, so that the sign of
// zero counts.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "conversion.h"

namespace vantrel::testing {

inline void ExpectStored(const StoredLengths& s, double mm, double inch, double mil)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s.MmValue), std::bit_cast<std::uint64_t>(mm)) << s.MmValue;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s.InchValue), std::bit_cast<std::uint64_t>(inch)) << s.InchValue;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s.MilValue), std::bit_cast<std::uint64_t>(mil)) << s.MilValue;
}

} // namespace vantrel::testing
