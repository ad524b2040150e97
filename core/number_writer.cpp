#include "number_text.h"
#include "number_writer_steps.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel {

namespace {

constexpr Extended Scale17 = Extended::FromInteger(100000000000000000ULL);
constexpr std::uint64_t Ten18 = 1000000000000000000ULL;

// "00", "01", ... "99".
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

constexpr int MaxWidth = static_cast<int>(NumberText::Capacity);
// The fixed form shows at most 36 integer digits after the lead digit;
// larger numbers, from 2^120 upwards, take the scientific form.
constexpr int MaxFixedExponent = 35;
constexpr int MaxIntegerDigits = MaxFixedExponent + 2;
// A sign, the integer digits, the point and the decimals fill a text.
constexpr int MaxDecimals = MaxWidth - 1 - MaxIntegerDigits - 1;
static_assert(MaxDecimals == 216);
// The digit string holds the integer digits and decimals behind its lead digit.
static_assert(MaxIntegerDigits + MaxDecimals <= MaxDigitCount + 1);
constexpr int MaxScientificDigits = 18;

NumberText Padded(std::string_view s, int width)
{
    NumberText text;
    if (width > static_cast<int>(s.size()))
        text.Append(' ', static_cast<std::size_t>(width) - s.size());
    text.Append(s);
    return text;
}

NumberText FixedForm(Reduced r, bool negative, int width, int decimals)
{
    const int e = r.exponent;
    const DigitString d = MakeDigits(r.value, e + 1 + decimals);
    const int firstInteger = d[0] == '0' ? 1 : 0;
    const int integerDigits = e + 2 - firstInteger;
    const int length = (negative ? 1 : 0) + integerDigits + (decimals > 0 ? decimals + 1 : 0);

    NumberText text;
    if (width > length)
        text.Append(' ', static_cast<std::size_t>(width - length));
    if (negative)
        text.Append('-');
    for (int i = firstInteger; i <= e + 1; ++i)
        text.Append(d[i]);
    if (decimals > 0) {
        text.Append('.');
        for (int i = e + 2; i <= e + 1 + decimals; ++i)
            text.Append(d[i]);
    }
    return text;
}

NumberText ScientificForm(Reduced r, bool negative, int width)
{
    const int n = std::clamp(width - ScientificOverhead, 2, MaxScientificDigits);
    int e = r.exponent;
    DigitString d;
    int first = 0; // index of the first mantissa digit in d
    if (r.value >= Ten) {
        d = MakeDigits(r.value, n - 1);
        ++e;
    } else {
        d = MakeDigits(r.value, n);
        if (d[0] == '0')
            first = 1;
        else
            ++e; // the rounding carried into the lead digit
    }

    NumberText text;
    if (width > ScientificWidth(n))
        text.Append(' ', static_cast<std::size_t>(width - ScientificWidth(n)));
    text.Append(negative ? '-' : ' ');
    text.Append(d[first]);
    text.Append('.');
    for (int i = first + 1; i < first + n; ++i)
        text.Append(d[i]);
    text.Append('E');
    text.Append(e < 0 ? '-' : '+');
    int magnitude = std::abs(e);
    char exponentDigits[4];
    for (int i = 3; i >= 0; --i) {
        exponentDigits[i] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    text.Append(std::string_view(exponentDigits, 4));
    return text;
}

} // namespace

void NumberText::Append(char c, std::size_t count)
{
    assert(count <= Capacity - size_);
    for (std::size_t i = 0; i < count; ++i)
        chars_[size_++] = c;
}

void NumberText::Append(std::string_view s)
{
    assert(s.size() <= Capacity - size_);
    for (const char c : s)
        chars_[size_++] = c;
}

Reduced ReduceMagnitude(Extended v)
{
    int exponent = 0;
    while (!v.IsZero()) {
        // 19728 / 65536 lies just below log10(2), so k never overshoots; the
        // shift is a floor division for negative exponents too.
        const int k = (v.BinaryExponent() * 19728) >> 16;
        if (k == 0)
            break;
        exponent += k;
        v = ScaleByPowerOfTen(v, -k);
    }
    return {v, exponent};
}

DigitString MakeDigits(Extended v, int count)
{
    std::uint64_t t = (v * Scale17).RoundToInteger().ToUint64();
    DigitString d;
    d.digits[0] = '0';
    if (t >= Ten18) {
        d.digits[0] = '1';
        t -= Ten18;
    }
    // The 18 digits of t, two at a time.
    for (std::size_t i = 18; i > 1; i -= 2) {
        const auto pair = static_cast<std::size_t>(t % 100) * 2;
        t /= 100;
        d.digits[i - 1] = DigitPairs[pair];
        d.digits[i] = DigitPairs[pair + 1];
    }
    if (count >= 18) {
        for (int i = 19; i <= count; ++i)
            d.digits[static_cast<std::size_t>(i)] = '0';
    } else if (d[count + 1] >= '5') {
        // Half-up on the digit string; the carry stops at the lead digit.
        int i = count;
        while (i > 0 && d[i] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        ++d.digits[static_cast<std::size_t>(i)];
    }
    return d;
}

NumberText RealToText(Extended x, int width, int decimals)
{
    width = std::clamp(width, 0, MaxWidth);
    if (x.IsNaN())
        return Padded("Nan", width);
    if (x.IsInfinite())
        return Padded(x.IsNegative() ? "-Inf" : "+Inf", width);

    const bool negative = x.IsNegative();
    const Extended a = x.Abs();
    if (decimals < 0)
        return ScientificForm(ReduceMagnitude(a), negative, width);

    decimals = std::min(decimals, MaxDecimals);
    if (a < Ten)
        return FixedForm({a, 0}, negative, width, decimals);
    const Reduced r = ReduceMagnitude(a);
    if (r.exponent > MaxFixedExponent)
        return ScientificForm(r, negative, width);
    return FixedForm(r, negative, width, decimals);
}

} // namespace vantrel
