/*
 * Feeds three field texts and a source unit to UpdateFromField and compares the returned texts,
 * the stored values or the raised EOverflow with fixed expectations. Tests that look at texts go
 * through a small helper that copies them into strings, while the two parameterised tables call
 * the function directly and look at the stored values. Both tables share one row type and one
 * naming function: one expects success from a fresh state, the other a failure from known values.
 * StoredLengths is the state that carries over between calls within a test, and each test makes
 * its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "case_names.h"
#include "conversion.h"
#include "stored_lengths_check.h"

namespace vantrel {
namespace {

using testing::ExpectStored;

constexpr LengthUnit Mm = LengthUnit::luMm;
constexpr LengthUnit Inch = LengthUnit::luInch;
constexpr LengthUnit Mil = LengthUnit::luMil;

struct Texts {
    std::string first, second;
};

Texts Update(StoredLengths& lengths, LengthUnit source, std::string_view mm, std::string_view inch,
             std::string_view mil, bool precise = false)
{
    const auto result = UpdateFromField(lengths, source, mm, inch, mil, precise);
    // The views point into the local result, so the texts are copied before it goes out of scope.
    return {std::string(result[0].text.View()), std::string(result[1].text.View())};
}

// The targets are the two units other than the source, kept in the order mm, inch, mil: source
// inch gives mm, then mil.
TEST(Update, TargetsInWritingOrder)
{
    struct Row {
        LengthUnit source, first, second;
    };
    StoredLengths s;
    for (const Row& row : {Row{Mm, Inch, Mil}, Row{Inch, Mm, Mil}, Row{Mil, Mm, Inch}}) {
        const auto fields = UpdateFromField(s, row.source, "1", "0", "0", false);
        EXPECT_EQ(fields[0].unit, row.first);
        EXPECT_EQ(fields[1].unit, row.second);
    }
}

// 2 mm is 0.07874... inch and 78.74... mil. The fixed form rounds them to 4 and 0 decimals,
// right-aligned in 12 columns; the precise form shows 15 significant digits in 23 columns, the
// first column being the sign or a blank.
TEST(Update, FirstKeyReleaseAfterStart)
{
    StoredLengths s;
    ExpectStored(s, 0.0, 0.0, 0.0);
    const Texts fixed = Update(s, Mm, "2", "0", "0");
    EXPECT_EQ(fixed.first, "      0.0787");
    EXPECT_EQ(fixed.second, "          79");
    const Texts precise = Update(s, Mm, "2", "0", "0", true);
    EXPECT_EQ(precise.first, " 7.87401574803150E-0002");
    EXPECT_EQ(precise.second, " 7.87401574803150E+0001");
}

// The expected values stand in the order mm, inch, mil whichever unit is the source. They hold
// what is stored after the update, or after the failure in the overflow table.
struct StepCase {
    LengthUnit source;
    const char* mm;
    const char* inch;
    const char* mil;
    double mmValue, inchValue, milValue;
};

// A row's name: the source unit, then the three field texts.
std::string StepName(const ::testing::TestParamInfo<StepCase>& row)
{
    // GoogleTest refuses duplicate names within a suite, and the expected values are not part of
    // the name. Two rows of one table therefore must differ in the source or in a text.
    const StepCase& c = row.param;
    const char* unit = c.source == Mm ? "Mm" : c.source == Inch ? "Inch" : "Mil";
    return std::string(unit) + "_" + testing::CaseName(c.mm) + "_" + testing::CaseName(c.inch) + "_" +
           testing::CaseName(c.mil);
}

// The rows also pin down what each step starts from. The smallest subnormal in mm gives 0.03937 of
// a step in inches, stored as 0, yet 39.37 steps in mils, stored as 39 steps: the mils cannot come
// from the rounded inches.
class ConversionSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(ConversionSteps, StoredValues)
{
    const StepCase& c = GetParam();
    StoredLengths s;
    ASSERT_NO_THROW(UpdateFromField(s, c.source, c.mm, c.inch, c.mil, false));
    ExpectStored(s, c.mmValue, c.inchValue, c.milValue);
}

// Extended arithmetic shows in the last place where plain double arithmetic
// would give another double.
INSTANTIATE_TEST_SUITE_P(Examples, ConversionSteps, ::testing::Values(
    StepCase{Mm, "0", "7", "7", 0.0, 0.0, 0.0},
    StepCase{Mm, "", "7", "7", 0.0, 0.0, 0.0},
    StepCase{Mm, "-0", "0", "0", -0.0, -0.0, -0.0},
    StepCase{Mm, "-1", "0", "0", -1.0, -0.03937007874015748, -39.37007874015748},
    StepCase{Mm, "1", "0", "0", 1.0, 0.03937007874015748, 39.37007874015748},
    StepCase{Inch, "0", "1", "0", 25.4, 1.0, 1000.0},
    StepCase{Mil, "0", "0", "1000", 25.4, 1.0, 1000.0},
    StepCase{Mil, "0", "0", "1", 0.0254, 0.001, 1.0},
    StepCase{Mm, "25.4", "0", "0", 25.4, 0.99999999999999988897769753748434595763683319091796875, 1000.0},
    StepCase{Mm, "3", "0", "0", 3.0, 0.11811023622047244, 118.11023622047244},
    StepCase{Inch, "0", "3", "0", 76.2, 3.0, 3000.0},
    StepCase{Mil, "0", "0", "3", 0.0762, 0.003, 3.0},
    StepCase{Mm, "0.1", "0", "0", 0.1, 0.003937007874015748, 3.937007874015748},
    StepCase{Inch, "1", "0.0394", "39", 1.0007599999999999, 0.0394, 39.4},
    StepCase{Mm, "12abc", "0", "0", 12.0, 0.47244094488188976, 472.44094488188976},
    StepCase{Mm, "1e-400", "0", "0", 0.0, 0.0, 0.0},
    StepCase{Mm, "4.9406564584124654e-324", "0", "0", 0x1p-1074, 0.0, 39 * 0x1p-1074},
    StepCase{Mil, "0", "0", "1.7976931348623157e308", 4.5661405625502816e306, 1.7976931348623156e305,
             1.7976931348623157e308},
    // Just below each overflow threshold: the mils land one step below the
    // largest double.
    StepCase{Mm, "4.5661405625502816e306", "0", "0", 4.5661405625502816e306, 1.7976931348623156e305,
             0x1.ffffffffffffep+1023},
    StepCase{Mm, "-4.5661405625502816e306", "0", "0", -4.5661405625502816e306, -1.7976931348623156e305,
             -0x1.ffffffffffffep+1023},
    StepCase{Inch, "0", "1.7976931348623156e305", "0", 4.5661405625502816e306, 1.7976931348623156e305,
             0x1.ffffffffffffep+1023},
    StepCase{Inch, "0", "-1.7976931348623156e305", "0", -4.5661405625502816e306, -1.7976931348623156e305,
             -0x1.ffffffffffffep+1023},
    StepCase{Mm, "1e6000", "0", "0", INFINITY, INFINITY, INFINITY},
    StepCase{Inch, "0", "-1e6000", "0", -INFINITY, -INFINITY, -INFINITY}),
    StepName);

// Shows the drift from feeding displayed texts back in. 1 mm is shown as 0.0394 inch; that text as
// source gives 1.00076 mm, shown as 1.001, and 39.4 mil, shown as 39; and 39 mil as source gives
// 0.9906 mm, shown as 0.991.
TEST(Update, RoundedTextsFeedLaterUpdates)
{
    StoredLengths s;
    const Texts afterMm = Update(s, Mm, "1", "0", "0");
    EXPECT_EQ(afterMm.first, "      0.0394");
    const Texts afterTab = Update(s, Inch, "1", "      0.0394", afterMm.second);
    EXPECT_EQ(afterTab.first, "       1.001");
    EXPECT_EQ(afterTab.second, "          39");
    const Texts afterSecondTab = Update(s, Mil, afterTab.first, "      0.0394", "          39");
    EXPECT_EQ(afterSecondTab.first, "       0.991");
    EXPECT_EQ(afterSecondTab.second, "      0.0390");
}

// 1e6000 reads as an infinity, which passes through the steps, whereas the finite 1e400 raises
// EOverflow when it has to fit a double.
TEST(Update, InfinityIsWrittenNotFailed)
{
    StoredLengths s;
    const Texts t = Update(s, Mm, "1e6000", "0", "0");
    EXPECT_EQ(t.first, "        +Inf");
    EXPECT_EQ(t.second, "        +Inf");
}

// Every point of failure, with the stored values it leaves behind. The update
// starts from stored values 7, 8, 9 so that "as before" is visible.
using OverflowCase = StepCase;

class Overflow : public ::testing::TestWithParam<OverflowCase> {};

// The stored values are compared after the exception, because an update that fails keeps what it
// stored before that point.
TEST_P(Overflow, LeavesStoredValuesAsFarAsTheUpdateGot)
{
    const OverflowCase& c = GetParam();
    StoredLengths s{7.0, 8.0, 9.0};
    EXPECT_THROW(UpdateFromField(s, c.source, c.mm, c.inch, c.mil, false), EOverflow);
    ExpectStored(s, c.mmValue, c.inchValue, c.milValue);
}

// The first four rows fail while reading, which goes mm, inch, mil whatever the source is: with
// source mil, a bad mm text leaves all of 7, 8, 9. The others fail in a conversion step, after all
// three texts are stored, so the mils are 3 and not 9. With 7.077532027016992e306 inch the step to
// mm fails and mm stays 1; with 1.797693134862316e305 inch mm is already converted and the step to
// mils fails.
INSTANTIATE_TEST_SUITE_P(Points, Overflow, ::testing::Values(
    OverflowCase{Mil, "1e400", "2", "3", 7.0, 8.0, 9.0},
    OverflowCase{Mm, "1", "-1e400", "3", 1.0, 8.0, 9.0},
    OverflowCase{Inch, "1", "2", "1e5000", 1.0, 2.0, 9.0},
    OverflowCase{Mm, "1.7976931348623159e308", "2", "3", 7.0, 8.0, 9.0},
    OverflowCase{Mm, "4.566140562550282e306", "2", "3", 4.566140562550282e306, 1.797693134862316e305, 3.0},
    OverflowCase{Mm, "-4.566140562550282e306", "2", "3", -4.566140562550282e306, -1.797693134862316e305, 3.0},
    OverflowCase{Inch, "1", "7.077532027016992e306", "3", 1.0, 7.077532027016992e306, 3.0},
    OverflowCase{Inch, "1", "1.797693134862316e305", "3", 4.566140562550282e306, 1.797693134862316e305, 3.0},
    OverflowCase{Inch, "1", "-1.797693134862316e305", "3", -4.566140562550282e306, -1.797693134862316e305, 3.0}),
    StepName);

TEST(Update, PreciseFlagSelectsTheScientificFormForBothTexts)
{
    StoredLengths s;
    const Texts t = Update(s, Inch, "0", "1", "0", true);
    EXPECT_EQ(t.first, " 2.54000000000000E+0001");
    EXPECT_EQ(t.second, " 1.00000000000000E+0003");
}

} // namespace
} // namespace vantrel
