#pragma once

// An independent recogniser of the reader's grammar (blanks, an optional
// sign, digits with an optional "." and an optional exponent), written as a
// plain walk over the text so that the fuzz target can compare the reader's
// status and value with it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel::fuzz {

// The number spelt by an accepted text.
struct SpeltNumber {
    bool negative = false;
    std::string digits; // every mantissa digit, before and after the point
    // The decimal scale: the exponent less the count of fraction digits,
    // held far beyond any scale that matters and clamped there.
    std::int64_t scale = 0;
};

struct GrammarVerdict {
    std::int32_t status = 0; // 0, or the 1-based position of the rejection
    // The longest prefix that the grammar accepts (the whole text when the
    // status is 0), and the number it spells.
    bool hasAcceptedPrefix = false;
    std::size_t acceptedLength = 0;
    SpeltNumber number;
};

GrammarVerdict CheckGrammar(std::string_view text);

} // namespace vantrel::fuzz
