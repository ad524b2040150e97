#include "number_text.h"

#include <algorithm>
#include <limits>

namespace vantrel {

namespace {

constexpr Extended Ten = Extended::FromInteger(10);
constexpr std::array<Extended, 10> DigitValues = {
    Extended::FromInteger(0), Extended::FromInteger(1), Extended::FromInteger(2), Extended::FromInteger(3),
    Extended::FromInteger(4), Extended::FromInteger(5), Extended::FromInteger(6), Extended::FromInteger(7),
    Extended::FromInteger(8), Extended::FromInteger(9),
};

// Digit and exponent counts saturate here, far beyond any scale that still
// changes the result, so that no count ever wraps around.
constexpr std::int64_t CountLimit = std::int64_t{1} << 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::int32_t Position(std::size_t index)
{
    return static_cast<std::int32_t>(std::min<std::size_t>(index + 1, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SaturatedScale(std::int64_t scale)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(scale, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

Extended SignedValue(Extended accumulator, std::int64_t scale, bool negative)
{
    const Extended v = ScaleByPowerOfTen(accumulator, SaturatedScale(scale));
    return negative ? -v : v;
}

} // namespace

ReadResult RealFromText(std::string_view text)
{
    const std::size_t length = text.size();
    std::size_t i = 0;
    while (i < length && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == length)
        return {Extended(), Position(length)};

    // Mantissa: every digit, before and after the point, goes into one
    // accumulator; the fraction count supplies the scale. While the
    // accumulator is an integer below 2^64 every extended step on it is
    // exact, so it is kept as an integer until the next step would leave
    // that range; from there on each step rounds in extended.
    std::uint64_t exactAccumulator = 0;
    Extended accumulator;
    bool exact = true;
    std::int64_t fractionDigits = 0;
    bool inFraction = false;
    bool mantissaSeen = false; // a digit or the point: the text so far is a number
    for (; i < length; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            const auto digit = static_cast<unsigned>(c - '0');
            if (exact && exactAccumulator <= (UINT64_MAX - 9) / 10) {
                exactAccumulator = exactAccumulator * 10 + digit;
            } else {
                if (exact) {
                    accumulator = Extended::FromInteger(exactAccumulator);
                    exact = false;
                }
                accumulator = accumulator * Ten + DigitValues[digit];
            }
            if (inFraction && fractionDigits < CountLimit)
                ++fractionDigits;
            mantissaSeen = true;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            mantissaSeen = true;
        } else {
            break;
        }
    }
    if (exact)
        accumulator = Extended::FromInteger(exactAccumulator);

    // A rejected text yields the value of its longest accepted prefix.
    const auto mantissaValue = [&] {
        return mantissaSeen ? SignedValue(accumulator, -fractionDigits, negative) : Extended();
    };
    if (i == length)
        return {mantissaValue(), 0};
    if (text[i] != 'e' && text[i] != 'E')
        return {mantissaValue(), Position(i)};

    ++i;
    bool exponentNegative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) {
        exponentNegative = text[i] == '-';
        ++i;
    }
    if (i == length)
        return {mantissaValue(), Position(length)};
    if (!IsDigit(text[i]))
        return {mantissaValue(), Position(i)};

    std::int64_t exponent = 0;
    for (; i < length && IsDigit(text[i]); ++i)
        exponent = std::min(exponent * 10 + (text[i] - '0'), CountLimit);

    const Extended value =
        SignedValue(accumulator, (exponentNegative ? -exponent : exponent) - fractionDigits, negative);
    return {value, i == length ? 0 : Position(i)};
}

} // namespace vantrel
