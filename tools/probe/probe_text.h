#pragma once

// The probe's quoted texts: a text between double quotes, where \\ is a
// backslash, \" a double quote, \xHH any byte and every other byte stands for
// itself. Texts may hold any byte, NUL included, and be of any length.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::probe {

// Quotes bytes for an answer: printable ASCII stands for itself, except the
// backslash and the double quote, which are escaped; every other byte is
// written as \xHH with upper-case hex digits.
std::string QuoteText(std::string_view bytes);

struct QuotedText {
    std::string bytes;
    std::size_t length = 0; // characters of the input it spans, both quotes included
};

// Reads the quoted text at the start of input. Nothing when input does not
// start with a double quote, an escape is malformed or the closing quote is
// missing.
std::optional<QuotedText> ReadQuotedText(std::string_view input);

} // namespace vantrel::probe
