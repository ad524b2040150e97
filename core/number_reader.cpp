#include "number_text.h"

#include <algorithm>
#include <limits>

namespace vantrel {

namespace {

constexpr std::array<Extended, 10> DigitValues = {
    Extended::FromInteger(0), Extended::FromInteger(1), Extended::FromInteger(2), Extended::FromInteger(3),
    Extended::FromInteger(4), Extended::FromInteger(5), Extended::FromInteger(6), Extended::FromInteger(7),
    Extended::FromInteger(8), Extended::FromInteger(9),
};

// Digit and exponent counts saturate here, far beyond any scale that still
// changes the result, so that no count ever wraps around.
constexpr std::int64_t CountLimit = std::int64_t{1} << 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// acc := (acc × 10, rounded) + digit, rounded. While the accumulator is an
// integer below 2^64 both steps are exact, so it is kept as an integer until
// the next step would leave that range; from there on each step rounds in
// extended.
class Accumulator {
public:
    void AddDigit(unsigned digit)
    {
        if (exact_ && integer_ <= (UINT64_MAX - 9) / 10) {
            integer_ = integer_ * 10 + digit;
            return;
        }
        if (exact_) {
            value_ = Extended::FromInteger(integer_);
            exact_ = false;
        }
        value_ = value_ * Ten + DigitValues[digit];
    }

    Extended Value() const { return exact_ ? Extended::FromInteger(integer_) : value_; }

private:
    std::uint64_t integer_ = 0;
    Extended value_;
    bool exact_ = true;
};

// Passes over one "-" or "+" at position i; true for "-".
bool TakeSign(std::string_view text, std::size_t& i)
{
    if (i == text.size() || (text[i] != '-' && text[i] != '+'))
        return false;
    return text[i++] == '-';
}

// Adds the digits from position i on; returns the position after them.
inline std::size_t ReadDigits(std::string_view text, std::size_t i, Accumulator& accumulator)
{
    for (; i < text.size() && IsDigit(text[i]); ++i)
        accumulator.AddDigit(static_cast<unsigned>(text[i] - '0'));
    return i;
}

std::int32_t Position(std::size_t index)
{
    return static_cast<std::int32_t>(std::min<std::size_t>(index + 1, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SaturatedScale(std::int64_t scale)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(scale, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A zero mantissa stays zero at every scale, even where the scaling would
// give infinity for any value.
Extended SignedValue(Extended accumulator, std::int64_t scale, bool negative)
{
    const Extended v = accumulator.IsZero() ? accumulator : ScaleByPowerOfTen(accumulator, SaturatedScale(scale));
    return negative ? -v : v;
}

} // namespace

ReadResult RealFromText(std::string_view text)
{
    const std::size_t length = text.size();
    std::size_t i = 0;
    while (i < length && text[i] == ' ')
        ++i;

    const bool negative = TakeSign(text, i);
    if (i == length)
        return {Extended(), Position(length)};

    // Mantissa: every digit, before and after the point, goes into one
    // accumulator; the fraction count supplies the scale.
    Accumulator accumulator;
    const std::size_t mantissaStart = i;
    i = ReadDigits(text, i, accumulator);
    std::int64_t fractionDigits = 0;
    if (i < length && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        i = ReadDigits(text, i, accumulator);
        fractionDigits = std::min(static_cast<std::int64_t>(i - fractionStart), CountLimit);
    }
    const bool mantissaSeen = i > mantissaStart; // a digit or the point: the text so far is a number

    // A rejected text yields the value of its longest accepted prefix.
    const auto mantissaValue = [&] {
        return mantissaSeen ? SignedValue(accumulator.Value(), -fractionDigits, negative) : Extended();
    };
    if (i == length)
        return {mantissaValue(), 0};
    if (text[i] != 'e' && text[i] != 'E')
        return {mantissaValue(), Position(i)};

    ++i;
    const bool exponentNegative = TakeSign(text, i);
    if (i == length)
        return {mantissaValue(), Position(length)};
    if (!IsDigit(text[i]))
        return {mantissaValue(), Position(i)};

    std::int64_t exponent = 0;
    for (; i < length && IsDigit(text[i]); ++i)
        exponent = std::min(exponent * 10 + (text[i] - '0'), CountLimit);

    const Extended value =
        SignedValue(accumulator.Value(), (exponentNegative ? -exponent : exponent) - fractionDigits, negative);
    return {value, i == length ? 0 : Position(i)};
}

} // namespace vantrel
