#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "conversion.h"
#include "stored_lengths_check.h"

// A text of one mebibyte pasted into a field, then a key release: the update
// reads every field text in full and ends as it would for the short text
// that stands for the same number, or fails where that text would.

namespace vantrel {
namespace {

constexpr std::size_t Mebibyte = std::size_t{1} << 20;

// head, then filler, then tail: one mebibyte in all.
std::string Mebi(std::string_view head, char filler, std::string_view tail)
{
    return std::string(head) + std::string(Mebibyte - head.size() - tail.size(), filler) + std::string(tail);
}

struct LongTextCase {
    const char* name;
    LengthUnit source;
    std::string mm, inch, mil;
    bool precise;
    bool overflows;
    const char* first; // texts of the two other fields, when it succeeds
    const char* second;
    double mmValue, inchValue, milValue; // stored afterwards
};

class LongText : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongText, UpdateCompletes)
{
    const LongTextCase& c = GetParam();
    ASSERT_GT(c.mm.size() + c.inch.size() + c.mil.size(), Mebibyte);
    // Stored values that no text gives, so that "kept" shows.
    StoredLengths s{7.0, 8.0, 9.0};
    if (c.overflows) {
        EXPECT_THROW(UpdateFromField(s, c.source, c.mm, c.inch, c.mil, c.precise), EOverflow);
    } else {
        const auto texts = UpdateFromField(s, c.source, c.mm, c.inch, c.mil, c.precise);
        EXPECT_EQ(texts[0].text.View(), c.first);
        EXPECT_EQ(texts[1].text.View(), c.second);
    }
    testing::ExpectStored(s, c.mmValue, c.inchValue, c.milValue);
}

constexpr LengthUnit Mm = LengthUnit::luMm;
constexpr LengthUnit Inch = LengthUnit::luInch;
constexpr LengthUnit Mil = LengthUnit::luMil;

INSTANTIATE_TEST_SUITE_P(
    Pasted, LongText,
    ::testing::Values(
        // Every digit goes into the accumulator, which leaves the extended
        // range after about 4933 of them: the field's read fails.
        LongTextCase{"DigitsInTheSourceField", Mm, Mebi("", '1', ""), "0", "0", false, true, "", "", 7.0, 8.0, 9.0},
        LongTextCase{"DigitsInAnotherField", Mm, "2", "0", Mebi("", '9', ""), false, true, "", "", 2.0, 0.0, 9.0},
        LongTextCase{"Zeros", Mm, Mebi("", '0', ""), "0", "0", false, false, "      0.0000", "           0", 0.0,
                     0.0, 0.0},
        LongTextCase{"ZerosInPreciseForm", Mm, Mebi("", '0', ""), "0", "0", true, false, " 0.00000000000000E+0000",
                     " 0.00000000000000E+0000", 0.0, 0.0, 0.0},
        // Rejected at the first character: no accepted prefix, +0.
        LongTextCase{"Junk", Inch, "0", Mebi("", 'x', ""), "0", false, false, "       0.000", "           0", 0.0, 0.0,
                     0.0},
        // Rejected after "1": the value of the accepted prefix.
        LongTextCase{"OneThenJunk", Mm, Mebi("1", 'x', ""), "0", "0", false, false, "      0.0394", "          39",
                     1.0, 0.03937007874015748, 39.37007874015748},
        LongTextCase{"BlanksBeforeTheNumber", Mil, "0", "0", Mebi("", ' ', "1000"), false, false, "      25.400",
                     "      1.0000", 25.4, 1.0, 1000.0},
        // A million fraction digits put the 1 far below the extended range.
        LongTextCase{"FractionDigits", Mm, Mebi("0.", '0', "1"), "0", "0", false, false, "      0.0000",
                     "           0", 0.0, 0.0, 0.0},
        // With an exponent every fraction digit still counts: exactly 1.
        LongTextCase{"FractionDigitsWithExponent", Mm, Mebi("0.", '0', "1e1048566"), "0", "0", false, false,
                     "      0.0394", "          39", 1.0, 0.03937007874015748, 39.37007874015748}),
    [](const ::testing::TestParamInfo<LongTextCase>& test) { return std::string(test.param.name); });

} // namespace
} // namespace vantrel
