// The number writer on any canonical extended value with any width and
// decimals, and on any double in each of the program's four forms. The text
// never exceeds 255 characters, has exactly the shape of its form, shows at
// most 19 significant digits, and reads back: with status 0, and to the
// number it shows rounded once wherever the reader rounds only once (19
// digits at most and a scale within the exact powers of ten). Beyond that
// the reader rounds in its accumulator and its table steps; there the value
// it gives must lie within one step of the once-rounded value per rounding.
//
// Input: byte 0 selects the mode. Even: bytes 1-8 are the bits of a double
// (little-endian), written in the forms 12/3, 12/4, 12/0 and 23/-1. Odd:
// bytes 1-2 and 3-10 are the sign-and-exponent word and the significand of
// an extended value, bytes 11-12 the width (modulo 301) and bytes 13-14 the
// decimals (modulo 306, less 5). Missing bytes count as zero.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "property_check.h"
#include "read_outcome.h"
#include "read_value.h"

using namespace vantrel;
using namespace vantrel::fuzz;

namespace {

constexpr std::size_t MaxText = 255;
constexpr int MaxDecimals = 216;
constexpr int MaxSignificantDigits = 19;
// The reader's three table steps each multiply or divide by an entry that
// is itself rounded, and round their result.
constexpr std::size_t TableRoundings = 6;

struct Form {
    int width;
    int decimals;
};
constexpr Form ProgramForms[] = {{12, 3}, {12, 4}, {12, 0}, {23, -1}};

// How texts that the reader takes in more than one rounding read back.
struct MultiStepTally {
    unsigned long texts = 0;
    unsigned long exact = 0;
    unsigned maxSteps = 0;
    ~MultiStepTally()
    {
        if (texts != 0)
            std::fprintf(stderr,
                         "note: read-back in more than one rounding: %lu texts, %lu once-rounded, "
                         "at most %u steps apart\n",
                         texts, exact, maxSteps);
    }
};
MultiStepTally tally;

// Every normal exponent with the integer bit, exponent 0 without it.
Extended Canonical(ExtendedBits bits)
{
    using extended_format::IntegerBit;
    bits.significand = bits.ExponentField() == 0 ? bits.significand & ~IntegerBit : bits.significand | IntegerBit;
    return Extended::FromBits(bits);
}

bool AllOf(std::string_view s, char lo, char hi)
{
    return std::all_of(s.begin(), s.end(), [=](char c) { return c >= lo && c <= hi; });
}

std::string Context(Extended x, int width, int decimals, std::string_view text)
{
    return Hex(x) + " width " + std::to_string(width) + " decimals " + std::to_string(decimals) + " -> " +
           Quoted(text);
}

// A text right-aligned in width columns: only blanks in front of body.
bool Padded(std::string_view text, std::string_view body, int width)
{
    const std::size_t columns = std::max<std::size_t>(static_cast<std::size_t>(width), body.size());
    return text.size() == columns && text.ends_with(body) && AllOf(text.substr(0, columns - body.size()), ' ', ' ');
}

bool FixedShape(std::string_view text, bool negative, int width, int decimals)
{
    std::string_view body = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (!Padded(text, body, width))
        return false;
    if (negative) {
        if (!body.starts_with('-'))
            return false;
        body.remove_prefix(1);
    }
    const std::size_t point = decimals > 0 ? body.size() - static_cast<std::size_t>(decimals) - 1 : body.size();
    if (point == 0 || point > body.size())
        return false;
    const std::string_view integer = body.substr(0, point);
    if (!AllOf(integer, '0', '9') || (integer.size() > 1 && integer[0] == '0'))
        return false;
    return decimals == 0 || (body[point] == '.' && AllOf(body.substr(point + 1), '0', '9'));
}

bool ScientificShape(std::string_view text, bool negative, bool zero, int width)
{
    const auto n = static_cast<std::size_t>(std::clamp(width - 8, 2, 18));
    if (text.size() < n + 8)
        return false;
    const std::string_view body = text.substr(text.size() - n - 8);
    if (!Padded(text, body, width))
        return false;
    const std::string_view mantissa = body.substr(1, n + 1);
    const std::string_view exponent = body.substr(n + 2);
    return body[0] == (negative ? '-' : ' ') && mantissa[1] == '.' && AllOf(mantissa.substr(0, 1), '0', '9') &&
           AllOf(mantissa.substr(2), '0', '9') && (mantissa[0] == '0') == zero && exponent[0] == 'E' &&
           (exponent[1] == '+' || exponent[1] == '-') && AllOf(exponent.substr(2), '0', '9') &&
           (!zero || exponent == "E+0000");
}

int SignificantDigits(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

void CheckReadBack(Extended x, std::string_view text, const std::string& context)
{
    const ReadOutcome outcome = ReadText(text);
    if (x.IsNaN() || x.IsInfinite()) {
        // Rejected at the first letter, read as +0.
        const auto letter = static_cast<std::int32_t>(text.find_first_of("IN") + 1);
        VANTREL_REQUIRE(!outcome.overflow && outcome.result.status == letter && HasBits(outcome.result.value, {}),
                        context + " reads " + Describe(outcome));
        return;
    }
    const GrammarVerdict verdict = CheckGrammar(text);
    VANTREL_REQUIRE(verdict.status == 0, context + " is outside the reader's grammar");
    VANTREL_REQUIRE(SignificantDigits(verdict.number.digits) <= MaxSignificantDigits, context);
    const auto shown = ValueOf(verdict.number);
    if (outcome.overflow) {
        VANTREL_REQUIRE(shown && ExceedsLargestExtended(shown->n, static_cast<int>(shown->scale)),
                        context + " overflows in the reader");
        return;
    }
    VANTREL_REQUIRE(outcome.result.status == 0, context + " reads " + Describe(outcome));
    VANTREL_REQUIRE(outcome.result.value.IsNegative() == x.IsNegative(), context + " reads " + Describe(outcome));
    if (const auto expected = GuaranteedValue(verdict.number)) {
        VANTREL_REQUIRE(Matches(outcome, *expected),
                        context + " reads " + Describe(outcome) + ", expected " + Describe(*expected));
        return;
    }
    const RoundedExtended once = RoundToExtended(shown->n, static_cast<int>(shown->scale), shown->negative);
    if (once.kind != RoundedExtended::Kind::Finite || outcome.result.value.IsInfinite())
        return;
    // Each rounding is off by at most 2^-64 of the value, one step at most;
    // the once-rounded reference adds half a step.
    const std::size_t roundings =
        2 * (MantissaDigits(verdict.number) - ExactAccumulatorDigits(verdict.number)) + TableRoundings;
    const auto steps = StepsApart(outcome.result.value.Bits(), once.bits);
    ++tally.texts;
    tally.exact += steps == 0 ? 1 : 0;
    tally.maxSteps = std::max(tally.maxSteps, static_cast<unsigned>(steps));
    VANTREL_REQUIRE(steps <= roundings + 1,
                    context + " reads " + Describe(outcome) + ", once rounded " + Describe(once));
}

void CheckWriter(Extended x, int width, int decimals)
{
    const NumberText written = RealToText(x, width, decimals);
    const std::string_view text = written.View();
    const std::string context = Context(x, width, decimals, text);
    const int columns = std::min(width, static_cast<int>(MaxText));

    VANTREL_REQUIRE(text.size() <= MaxText && text.size() >= static_cast<std::size_t>(columns), context);
    if (x.IsNaN())
        VANTREL_REQUIRE(Padded(text, "Nan", columns), context);
    else if (x.IsInfinite())
        VANTREL_REQUIRE(Padded(text, x.IsNegative() ? "-Inf" : "+Inf", columns), context);
    else if (decimals < 0 || x.BinaryExponent() >= 120)
        VANTREL_REQUIRE(ScientificShape(text, x.IsNegative(), x.IsZero(), columns), context + " (scientific)");
    else
        VANTREL_REQUIRE(FixedShape(text, x.IsNegative(), columns, std::min(decimals, MaxDecimals)),
                        context + " (fixed)");
    CheckReadBack(x, text, context);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    if ((data[0] & 1) == 0) {
        const Extended x = Extended::FromDouble(std::bit_cast<double>(Little(data, size, 1, 8)));
        for (const Form form : ProgramForms)
            CheckWriter(x, form.width, form.decimals);
        return 0;
    }
    const Extended x = Canonical({static_cast<std::uint16_t>(Little(data, size, 1, 2)), Little(data, size, 3, 8)});
    const int width = static_cast<int>(Little(data, size, 11, 2) % 301);
    const int decimals = static_cast<int>(Little(data, size, 13, 2) % 306) - 5;
    CheckWriter(x, width, decimals);
    return 0;
}
