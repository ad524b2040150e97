#pragma once

// Number text: the reader that turns a field text into an extended real and
// the writer that turns an extended real into a field text, with the decimal
// scaling and digit generation they share. All arithmetic is extended and
// each step is rounded exactly as written, so the texts are the same on every
// platform. The functions are pure and allocate nothing.

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "extended.h"

namespace vantrel {

// The base of the reader's accumulator and of the writer's reduction.
constexpr Extended Ten = Extended::FromInteger(10);

// v × 10^s, in at most three rounded steps through PowersLow, PowersMid and
// PowersHigh. s >= 5120 gives +Inf and s <= -5120 gives +0, whatever v is.
// May raise EOverflow.
Extended ScaleByPowerOfTen(Extended v, std::int32_t s);

struct ReadResult {
    Extended value;
    // 0 when the whole text was accepted; otherwise the 1-based position of
    // the rejected character, or the length + 1 when more was required.
    std::int32_t status = 0;
};

// Reads blanks, an optional sign, digits with "." as the decimal point and an
// optional exponent. A rejected text yields the value of its longest accepted
// prefix, or +0 when there is none. May raise EOverflow.
ReadResult RealFromText(std::string_view text);

// A written number: at most 255 characters, held without allocation.
class NumberText {
public:
    static constexpr std::size_t Capacity = 255;

    std::string_view View() const { return {chars_.data(), size_}; }
    std::size_t Size() const { return size_; }

    void Append(char c)
    {
        assert(size_ < Capacity);
        chars_[size_++] = c;
    }
    void Append(char c, std::size_t count);
    void Append(std::string_view s);

    friend bool operator==(const NumberText& a, std::string_view b) { return a.View() == b; }

private:
    std::array<char, Capacity> chars_; // only the first size_ are set
    std::size_t size_ = 0;
};

// Beside its significant digits the scientific form holds a sign, the point,
// "E", the exponent's sign and four exponent digits: the width that shows
// exactly that many digits (2 to 18) is the digits and this overhead.
constexpr int ScientificOverhead = 8;
constexpr int ScientificWidth(int significantDigits) { return significantDigits + ScientificOverhead; }

// Writes x right-aligned in width columns (at most 255): with decimals >= 0
// in the fixed form with that many decimals (at most 216), or in the
// scientific form for decimals < 0 and for magnitudes from 2^120 upwards.
// Never fails.
NumberText RealToText(Extended x, int width, int decimals);

} // namespace vantrel
