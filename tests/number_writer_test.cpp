/*
 * Checks the text that RealToText makes from an extended value, and two of the steps beneath it.
 * Doubles go through the Write helper, which widens them to Extended and returns the finished
 * text; other values are given to FromHex as encodings. Tables cover the program's four formats
 * and the rounding rule, while single tests cover the change to scientific form and the limit of
 * 255 characters. MakeDigits and ReduceMagnitude are also called directly, so that an error there
 * can be told from one in the layout around them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "case_names.h"
#include "extended_bits.h"
#include "number_text.h"
#include "number_writer_steps.h"

namespace vantrel {
namespace {

using testing::FromHex;

// A text as the writer shows it: some leading blanks, then the number.
struct Shown {
    // Must not be negative: Full() casts it to std::size_t, where -1 would become a huge count.
    // For 1 in the mm format, 7 blanks and the five characters of "1.000" fill the width of 12.
    int blanks;
    const char* text;
    std::string Full() const { return std::string(static_cast<std::size_t>(blanks), ' ') + text; }
};

// The std::string is built while the object returned by RealToText still exists, so callers need
// not care about its lifetime.
std::string Write(double value, int width, int decimals)
{
    return std::string(RealToText(Extended::FromDouble(value), width, decimals).View());
}

struct WorkedExample {
    double value;
    // Each pair is width/decimals; -1 decimals gives the scientific form.
    Shown mm, inch, mil, precise; // 12/3, 12/4, 12/0, 23/-1
};

class WriterFormats : public ::testing::TestWithParam<WorkedExample> {};

// Whole texts are compared, blanks included, so a wrong width fails as well as a wrong digit. A
// number longer than its width is written in full: 123456789012.345 takes 16 characters at width
// 12 and gets no blanks.
TEST_P(WriterFormats, EveryFormatOfTheProgram)
{
    const WorkedExample& e = GetParam();
    EXPECT_EQ(Write(e.value, 12, 3), e.mm.Full());
    EXPECT_EQ(Write(e.value, 12, 4), e.inch.Full());
    EXPECT_EQ(Write(e.value, 12, 0), e.mil.Full());
    EXPECT_EQ(Write(e.value, 23, -1), e.precise.Full());
}

constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(WorkedExamples, WriterFormats, ::testing::Values(
    WorkedExample{1, {7, "1.000"}, {6, "1.0000"}, {11, "1"}, {1, "1.00000000000000E+0000"}},
    WorkedExample{25.4, {6, "25.400"}, {5, "25.4000"}, {10, "25"}, {1, "2.54000000000000E+0001"}},
    WorkedExample{1000, {4, "1000.000"}, {3, "1000.0000"}, {8, "1000"}, {1, "1.00000000000000E+0003"}},
    WorkedExample{0.5, {7, "0.500"}, {6, "0.5000"}, {11, "1"}, {1, "5.00000000000000E-0001"}},
    WorkedExample{-2.5, {6, "-2.500"}, {5, "-2.5000"}, {10, "-3"}, {0, "-2.50000000000000E+0000"}},
    WorkedExample{0.03937007874015748, {7, "0.039"}, {6, "0.0394"}, {11, "0"}, {1, "3.93700787401575E-0002"}},
    WorkedExample{39.37007874015748, {6, "39.370"}, {5, "39.3701"}, {10, "39"}, {1, "3.93700787401575E+0001"}},
    WorkedExample{0.0005, {7, "0.001"}, {6, "0.0005"}, {11, "0"}, {1, "5.00000000000000E-0004"}},
    WorkedExample{0.0254, {7, "0.025"}, {6, "0.0254"}, {11, "0"}, {1, "2.54000000000000E-0002"}},
    WorkedExample{9.9996, {6, "10.000"}, {6, "9.9996"}, {10, "10"}, {1, "9.99960000000000E+0000"}},
    WorkedExample{0.0, {7, "0.000"}, {6, "0.0000"}, {11, "0"}, {1, "0.00000000000000E+0000"}},
    WorkedExample{-0.0, {6, "-0.000"}, {5, "-0.0000"}, {10, "-0"}, {0, "-0.00000000000000E+0000"}},
    WorkedExample{123456789012.345, {0, "123456789012.345"}, {0, "123456789012.3450"}, {0, "123456789012"},
                  {1, "1.23456789012345E+0011"}},
    WorkedExample{0x1p120, {1, "1.329E+0036"}, {1, "1.329E+0036"}, {1, "1.329E+0036"},
                  {1, "1.32922799578492E+0036"}},
    WorkedExample{Inf, {8, "+Inf"}, {8, "+Inf"}, {8, "+Inf"}, {19, "+Inf"}},
    WorkedExample{-Inf, {8, "-Inf"}, {8, "-Inf"}, {8, "-Inf"}, {19, "-Inf"}},
    WorkedExample{std::numeric_limits<double>::quiet_NaN(), {9, "Nan"}, {9, "Nan"}, {9, "Nan"}, {20, "Nan"}}),
    // Named by the value as the inch field shows it.
    [](const ::testing::TestParamInfo<WorkedExample>& row) { return testing::CaseName(row.param.inch.text); });

struct RoundingCase {
    double value;
    int width;
    int decimals;
    const char* text; // without its leading blanks
};

class WriterRounding : public ::testing::TestWithParam<RoundingCase> {};

// The blanks are cut off because this table is about digits only. A text of nothing but blanks
// would make find_first_not_of return npos, and substr would then throw.
TEST_P(WriterRounding, HalfUpOnTheDigitString)
{
    const RoundingCase& c = GetParam();
    const std::string text = Write(c.value, c.width, c.decimals);
    EXPECT_EQ(text.substr(text.find_first_not_of(' ')), c.text);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, WriterRounding, ::testing::Values(
    RoundingCase{0.5, 12, 0, "1"},
    RoundingCase{1.5, 12, 0, "2"},
    RoundingCase{2.5, 12, 0, "3"},
    RoundingCase{-2.5, 12, 0, "-3"},
    // Just below the half, but the 18-digit string shows the half exactly.
    RoundingCase{0.00015, 12, 4, "0.0002"},
    RoundingCase{0.0045, 12, 3, "0.005"},
    RoundingCase{1.0005, 12, 3, "1.000"},
    RoundingCase{-0.00001, 12, 3, "-0.000"},
    RoundingCase{9.9996, 12, 3, "10.000"},
    // A reduced value of 10 or more rounds at its last shown digit too.
    RoundingCase{15.748031496062993, 23, -1, "1.57480314960630E+0001"},
    RoundingCase{1.5748031496062993, 23, -1, "1.57480314960630E+0000"},
    RoundingCase{19.999999999999996, 23, -1, "2.00000000000000E+0001"},
    RoundingCase{12.3456789012345678, 23, -1, "1.23456789012346E+0001"},
    RoundingCase{1.23456789012345678, 23, -1, "1.23456789012346E+0000"},
    // Scientific digit counts follow the width: at least 2, at most 18.
    RoundingCase{1.0 / 3.0, 0, -1, "3.3E-0001"},
    RoundingCase{1.0 / 3.0, 40, -1, "3.33333333333333315E-0001"},
    RoundingCase{0.1, 12, 20, "0.10000000000000001000"},
    RoundingCase{0.1, 0, 3, "0.100"},
    // Extreme doubles.
    RoundingCase{std::numeric_limits<double>::max(), 23, -1, "1.79769313486232E+0308"},
    RoundingCase{std::numeric_limits<double>::denorm_min(), 23, -1, "4.94065645841247E-0324"},
    RoundingCase{std::numeric_limits<double>::denorm_min(), 12, 3, "0.000"}),
    // Named by the text written.
    [](const ::testing::TestParamInfo<RoundingCase>& row) { return testing::CaseName(row.param.text); });

// The limit is exact: the largest double below 2^120 is still written in fixed form, with 37
// integer digits, the point and 3 decimals making 41 characters. Zeros fill the places after the
// digits that the writer produces. At 2^120 the form is scientific whatever number of decimals is
// asked for.
TEST(Writer, FixedFormEndsAt2To120)
{
    const double below = std::nextafter(0x1p120, 0.0);
    const std::string text = Write(below, 12, 3);
    EXPECT_EQ(text.size(), 41u);
    EXPECT_EQ(text, "1329227995784915725000000000000000000.000");
    EXPECT_EQ(Write(0x1p120, 12, 216), " 1.329E+0036");
}

// With 216 decimals the text just fits: sign, 37 integer digits, point and 216 decimals make 255.
// Asking for more decimals or a greater width does not lengthen it, in either form.
TEST(Writer, NeverExceeds255Characters)
{
    const double below = std::nextafter(0x1p120, 0.0);
    EXPECT_EQ(Write(-below, 12, 216).size(), 255u);
    EXPECT_EQ(Write(-below, 12, 100000).size(), 255u);
    EXPECT_EQ(Write(1, 1000, 3).size(), 255u);
    EXPECT_EQ(Write(1, 1000, -1).size(), 255u);
}

// The largest finite value, the smallest subnormal and a NaN with its sign bit set, which is
// written without a sign.
TEST(Writer, ExtremeExtendedValues)
{
    const auto write = [](const char* hex) { return std::string(RealToText(FromHex(hex), 23, -1).View()); };
    EXPECT_EQ(write("7FFEFFFFFFFFFFFFFFFF"), " 1.18973149535723E+4932");
    EXPECT_EQ(write("00000000000000000001"), " 3.64519953188247E-4951");
    EXPECT_EQ(write("FFFFC000000000000000"), "                    Nan");
}

// The string holds one digit more than the count passed in: 10 with a count of 20 gives a 1 and
// twenty zeros.
TEST(MakeDigits, LeadDigitAndPadding)
{
    const DigitString ten = MakeDigits(Extended::FromInteger(10), 20);
    EXPECT_EQ(std::string(ten.digits.data(), 21), "100000000000000000000");
    // 10 - 2^-55 needs the 64-bit significand; as a double it would round to 10 and the carry
    // would go untested.
    const DigitString nines = MakeDigits(FromHex("4002A000000000000000") - FromHex("3FC88000000000000000"), 3);
    EXPECT_EQ(std::string(nines.digits.data(), 4), "1000"); // 10 - 2^-55 rounds up into the lead digit
}

// The upper bound is 16, not 10, so code that uses the reduced value must cope with two digits
// before the point. 123.4 becomes 12.34 with exponent 1, not 1.234 with exponent 2.
TEST(ReduceMagnitude, LandsBetweenOneAndSixteen)
{
    for (const double v : {1.0, 9.99, 10.0, 15.99, 16.0, 1e-300, 1e300, 0x1p-1074, 123.4}) {
        const Reduced r = ReduceMagnitude(Extended::FromDouble(v));
        EXPECT_TRUE(r.value >= Extended::FromInteger(1) && r.value < Extended::FromInteger(16)) << v;
    }
    EXPECT_EQ(ReduceMagnitude(Extended::FromDouble(123.4)).exponent, 1);
    // Zero cannot be scaled into the range and stays zero.
    EXPECT_TRUE(ReduceMagnitude(Extended()).value.IsZero());
}

} // namespace
} // namespace vantrel
