#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "case_names.h"
#include "extended_bits.h"
#include "number_text.h"

namespace vantrel {
namespace {

using testing::CaseName;
using testing::FromHex;
using testing::Hex;

struct ReaderCase {
    std::string text;
    std::int32_t status;
    const char* value; // expected encoding, derived independently with exact rational arithmetic
};

class ReaderTable : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(ReaderTable, StatusAndValue)
{
    const ReaderCase& c = GetParam();
    const ReadResult r = RealFromText(c.text);
    EXPECT_EQ(r.status, c.status) << '"' << c.text << '"';
    EXPECT_EQ(Hex(r.value), c.value) << '"' << c.text << '"';
}

// The reader's worked examples are in tests/vectors/core.vectors, which runs
// through the probe; this table holds the cases that the vector file does not.
const auto ReaderName = [](const ::testing::TestParamInfo<ReaderCase>& row) { return CaseName(row.param.text); };

constexpr const char* Zero = "00000000000000000000";
constexpr const char* NegativeZero = "80000000000000000000";
constexpr const char* PlusInf = "7FFF8000000000000000";
constexpr const char* MinusInf = "FFFF8000000000000000";
constexpr const char* One = "3FFF8000000000000000";
constexpr const char* OnePointFive = "3FFFC000000000000000";

INSTANTIATE_TEST_SUITE_P(Accepted, ReaderTable, ::testing::Values(
    ReaderCase{"+5", 0, "4001A000000000000000"}),
    ReaderName);

// Exponents and scales beyond 32 bits saturate instead of wrapping, and a
// zero mantissa stays zero at every scale.
INSTANTIATE_TEST_SUITE_P(SaturatedScale, ReaderTable, ::testing::Values(
    ReaderCase{"1e2147483648", 0, PlusInf},
    ReaderCase{"1e99999999999999999999999", 0, PlusInf},
    ReaderCase{"0e99999999999", 0, Zero}),
    ReaderName);

// A rejected text yields its longest accepted prefix, or +0 without one.
INSTANTIATE_TEST_SUITE_P(Rejected, ReaderTable, ::testing::Values(
    ReaderCase{"+-5", 2, Zero},
    ReaderCase{"1.5ex", 5, OnePointFive},
    ReaderCase{"\t1", 1, Zero},
    ReaderCase{"ex", 2, Zero},
    ReaderCase{"-.x", 3, NegativeZero},
    ReaderCase{std::string("1\0" "2", 3), 2, One},
    ReaderCase{"\xB5" "5", 1, Zero}),
    ReaderName);

INSTANTIATE_TEST_SUITE_P(PrefixBeyondDoubleRange, ReaderTable, ::testing::Values(
    ReaderCase{"1e6000x", 7, PlusInf},
    ReaderCase{"-1e6000 ", 8, MinusInf}),
    ReaderName);

TEST(Reader, EveryFractionDigitCountsWithAnExponent)
{
    const std::string digits = "0." + std::string(128, '0') + "1";
    const ReadResult plain = RealFromText(digits);
    const ReadResult withExponent = RealFromText(digits + "e0");
    EXPECT_EQ(withExponent.status, 0);
    EXPECT_EQ(Hex(withExponent.value), Hex(plain.value));
    EXPECT_EQ(plain.value.BinaryExponent(), -429); // 10^-129 lies in [2^-429, 2^-428)
}

TEST(Reader, ValueBeyondExtendedRangeOverflows)
{
    for (const std::string& text : {std::string("1e5000"), std::string("1e5119"), std::string("-1e5000"), std::string("1e5000x"), std::string(4933, '9')})
        EXPECT_THROW(RealFromText(text), EOverflow) << text.substr(0, 12);
}

TEST(Reader, LongTexts)
{
    const std::string megabyte(1 << 20, '0');
    EXPECT_EQ(Hex(RealFromText(megabyte).value), Zero);
    EXPECT_EQ(RealFromText(megabyte + "x").status, (1 << 20) + 1);
    EXPECT_EQ(Hex(RealFromText(megabyte + "1").value), One);
    EXPECT_EQ(Hex(RealFromText("1e-" + megabyte + "5").value), "3FEEA7C5AC471B478423");
    EXPECT_EQ(RealFromText(std::string(1 << 20, '\0')).status, 1);
    // Every digit goes into the accumulator, fraction digits too.
    EXPECT_THROW(RealFromText("1." + megabyte), EOverflow);
}

struct ScaleCase {
    const char* value;
    std::int32_t scale;
    // The result's encoding; or only its leading digits where no more of it
    // is fixed; or "EOverflow".
    const char* expected;
};

TEST(ScaleByPowerOfTen, EdgesOfTheScaleRange)
{
    constexpr const char* MinusOne = "BFFF8000000000000000";
    const ScaleCase cases[] = {
        {One, 0, One},
        {One, 27, "4058CECB8F27F4200F3A"}, // exact
        {MinusOne, 5120, PlusInf},
        {MinusOne, -5120, Zero},
        {One, INT32_MIN, Zero},
        // Beyond the tables the result does not depend on the value, zero
        // included; the reader keeps a zero mantissa zero by itself.
        {NegativeZero, 6000, PlusInf},
        {NegativeZero, -6000, Zero},
        {NegativeZero, 3, NegativeZero},
        {PlusInf, -100, PlusInf},
        {One, 5119, "EOverflow"},
        // Far below the normal range the result turns subnormal (the
        // sign-and-exponent word 0000), then zero, silently.
        {One, -4940, "0000"},
        {One, -5000, Zero},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " scaled by 10^" + std::to_string(c.scale));
        const std::string expected = c.expected;
        if (expected == "EOverflow") {
            EXPECT_THROW(ScaleByPowerOfTen(FromHex(c.value), c.scale), EOverflow);
            continue;
        }
        EXPECT_EQ(Hex(ScaleByPowerOfTen(FromHex(c.value), c.scale)).substr(0, expected.size()), expected);
    }
}

} // namespace
} // namespace vantrel
