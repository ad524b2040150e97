/*
 * Scans the text once from left to right and derives the status, the longest accepted prefix and
 * the number it spells. Each accepted step records the length and scale reached so far, so a later
 * rejection still leaves the last good prefix in the verdict. "1.5e" gives status 5, accepted
 * length 3, digits "15" and scale -1.
 */
#include "reader_grammar.h"

#include <algorithm>

namespace vantrel::fuzz {

namespace {

// Large enough to keep the scale's sign and rough size, small enough that exponent * 10 + 9 fits
// in 64 bits.
constexpr std::int64_t ScaleLimit = std::int64_t{1} << 50;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

GrammarVerdict CheckGrammar(std::string_view text)
{
    GrammarVerdict verdict;
    bool negative = false;
    std::string digits;
    std::size_t acceptedDigits = 0;
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
    bool exponentNegative = false;

    // Marks text[0, length) as accepted, spelling the number read so far.
    const auto accept = [&](std::size_t length) {
        verdict.hasAcceptedPrefix = true;
        verdict.acceptedLength = length;
        acceptedDigits = digits.size();
        const std::int64_t signedExponent = exponentNegative ? -exponent : exponent;
        // Digits are kept without the point, so the fraction's length comes off the exponent:
        // "1.25e3" is 125 × 10^(3 - 2).
        verdict.number.scale = std::clamp(signedExponent - fractionDigits, -ScaleLimit, ScaleLimit);
    };
    const auto finish = [&](std::int32_t status) {
        verdict.status = status;
        verdict.number.negative = negative;
        digits.resize(acceptedDigits);
        verdict.number.digits = std::move(digits);
        return verdict;
    };
    // The status is the one-based position of the offending character, or the length plus one when
    // the text ends too early.
    const auto rejectAt = [&](std::size_t index) { return finish(static_cast<std::int32_t>(index + 1)); };

    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == n)
        return rejectAt(n);

    // Mantissa: digits, then "." and digits; each of them ends an accepted
    // prefix.
    for (; i < n && IsDigit(text[i]); ++i) {
        digits += text[i];
        accept(i + 1);
    }
    if (i < n && text[i] == '.') {
        // The point is accepted even with no digit around it, so "." spells a number with empty
        // digits.
        accept(++i);
        for (; i < n && IsDigit(text[i]); ++i) {
            digits += text[i];
            fractionDigits = std::min(fractionDigits + 1, ScaleLimit);
            accept(i + 1);
        }
    }
    if (i == n)
        return finish(0);
    // No mantissa digit is required to get here: "e5" is accepted too, with empty digits.
    if (text[i] != 'e' && text[i] != 'E')
        return rejectAt(i);

    // Exponent: "e", an optional sign and at least one digit; only its
    // digits end an accepted prefix.
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        exponentNegative = text[i++] == '-';
    if (i == n)
        return rejectAt(n);
    if (!IsDigit(text[i]))
        return rejectAt(i);
    for (; i < n && IsDigit(text[i]); ++i) {
        // Saturates instead of overflowing, while the scan still goes on to find where the digits
        // end.
        exponent = std::min(exponent * 10 + (text[i] - '0'), ScaleLimit);
        accept(i + 1);
    }
    return i == n ? finish(0) : rejectAt(i);
}

} // namespace vantrel::fuzz
