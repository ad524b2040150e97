#pragma once

// The writer's inner steps, for number_writer.cpp and its own test: the
// program calls RealToText only.

#include <array>
#include <cstddef>

#include "number_text.h"

namespace vantrel {

struct Reduced {
    Extended value; // in [1, 16), or 0
    int exponent = 0;
};

// Divides v >= 0 by powers of ten until it lies in [1, 16).
Reduced ReduceMagnitude(Extended v);

// The most digits after the lead digit that MakeDigits gives: a whole text.
constexpr int MaxDigitCount = static_cast<int>(NumberText::Capacity);

// The digit string D[0] ... D[count] of MakeDigits.
struct DigitString {
    std::array<char, MaxDigitCount + 1> digits; // only D[0] ... D[count] are set
    char operator[](int i) const { return digits[static_cast<std::size_t>(i)]; }
};

// Digits of 0 <= v < 16: a lead digit ("0" or "1"), the units digit, then
// decimals, rounded half-up at D[count] from an 18-digit rendering.
// 1 <= count <= MaxDigitCount.
DigitString MakeDigits(Extended v, int count);

} // namespace vantrel
