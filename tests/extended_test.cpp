// The extended type, bit for bit: the same expectations hold for the x87
// type and for the software model, so this file runs against both.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>

#include "extended.h"
#include "extended_bits.h"

namespace {

using vantrel::EOverflow;
using vantrel::Extended;
using vantrel::testing::Hex;

using Bits = vantrel::ExtendedBits;

// Builds the value from its raw encoding rather than by arithmetic, so a table row can hold NaN
// payloads, unnormals and pseudo-denormals that no literal can express.
Extended Make(Bits b) { return Extended::FromBits(b); }

// Expected encodings pass through the same Extended and the same formatter as the results, so a
// mismatch shows as two 20-digit strings. Text is compared because == would call the two zeros
// equal and a NaN unequal to itself.
std::string Hex(Bits b) { return Hex(Make(b)); }

// Each table row is shown, and its test named, by its case name.
template <typename Case>
    requires requires(const Case& c) { c.name; }
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// structs. The constraint keeps it from matching types that have no name member.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// A normal value is significand / 2^63 · 2^(field − 0x3FFF). Five has field 0x4001, so the power
// is 2, and 0xA000000000000000 / 2^63 = 1.25, which gives 1.25 · 4 = 5.
constexpr Bits One{0x3FFF, 0x8000000000000000};
constexpr Bits Two{0x4000, 0x8000000000000000};
constexpr Bits Three{0x4000, 0xC000000000000000};
constexpr Bits Five{0x4001, 0xA000000000000000};
constexpr Bits Half{0x3FFE, 0x8000000000000000};
// 25.4 rounded to the full 64 bits. It is not the double 25.4 widened, whose significand ends in
// 000 (see WidenExactly).
constexpr Bits MmPerInch{0x4003, 0xCB33333333333333};
constexpr Bits Zero{0x0000, 0};
constexpr Bits NegativeZero{0x8000, 0};
constexpr Bits Infinity{0x7FFF, 0x8000000000000000};
constexpr Bits NegativeInfinity{0xFFFF, 0x8000000000000000};
constexpr Bits Largest{0x7FFE, 0xFFFFFFFFFFFFFFFF};
// Field 0 uses the same scale as field 1, 2^-16382 for the integer bit, so the lowest bit is worth
// 2^-16445.
constexpr Bits SmallestSubnormal{0x0000, 1};
constexpr Bits LargestSubnormal{0x0000, 0x7FFFFFFFFFFFFFFF};
// What the tables expect from an invalid operation such as 0 / 0: sign set, quiet bit set, rest of
// the payload zero.
constexpr Bits DefaultNaN{0xFFFF, 0xC000000000000000};
constexpr Bits QuietNaN{0x7FFF, 0xC000000000000001};
// The quiet bit, bit 62, is clear, so the low bits must not all be zero: without the 5 this would
// be negative infinity.
constexpr Bits SignalingNaN{0xFFFF, 0x8000000000000005};
// A nonzero exponent field with the integer bit clear. The tables expect it to act as an invalid
// operand, not as the number 0.5 its bits suggest.
constexpr Bits Unnormal{0x3FFF, 0x4000000000000000};
// Field 0 with the integer bit set. It has the value of {0x0001, same significand}, so equal
// numbers can have different encodings.
constexpr Bits PseudoDenormal{0x0000, 0x8000000000000001};

enum class Op { Add, Subtract, Multiply, Divide };

struct ArithmeticCase {
    const char* name;
    Op op;
    Bits a;
    Bits b;
    Bits result;
    // The operation must throw EOverflow, and result is then not read. A finite number divided by
    // zero is marked this way too.
    bool overflows = false;
};

constexpr Bits NoResult{};

// The last place of 1 is 2^-63, so an addend with field 0x3FBF (2^-64) is exactly half of it, and
// one more low bit passes the tie. At Largest the last place is 2^16320 and half of it has field
// 0x7FBE; as Largest ends in a one, that tie rounds up to 2^16384 and overflows, while the next
// value below the half leaves Largest as it is. Infinite results are expected only where an
// operand is already infinite.
const ArithmeticCase ArithmeticCases[] = {
    {"OneThird", Op::Divide, One, Three, {0x3FFD, 0xAAAAAAAAAAAAAAAB}},
    {"InchesPerMm", Op::Divide, One, MmPerInch, {0x3FFA, 0xA142850A142850A1}},
    {"ThreeMmInInches", Op::Divide, Three, MmPerInch, {0x3FFB, 0xF1E3C78F1E3C78F2}},
    {"ThreeInchesInMm", Op::Multiply, MmPerInch, Three, {0x4005, 0x9866666666666666}},
    // 1 + 2^-64 is halfway: it stays at the even 1.
    {"TieStaysEven", Op::Add, One, {0x3FBF, 0x8000000000000000}, One},
    {"TieRoundsUpToEven", Op::Add, {0x3FFF, 0x8000000000000001}, {0x3FBF, 0x8000000000000000},
     {0x3FFF, 0x8000000000000002}},
    {"AboveTieRoundsUp", Op::Add, One, {0x3FBF, 0x8000000000000001}, {0x3FFF, 0x8000000000000001}},
    {"CarryIntoExponent", Op::Add, {0x3FFF, 0xFFFFFFFFFFFFFFFF}, {0x3FBF, 0x8000000000000000}, Two},
    {"CancellationIsExact", Op::Subtract, {0x3FFF, 0x8000000000000001}, One, {0x3FC0, 0x8000000000000000}},
    // Below 1 the spacing halves: 1 − 2^-65 is a tie, a little more is not.
    {"FarBelowRoundsBack", Op::Subtract, One, {0x3F37, 0x8000000000000000}, One},
    {"TieBelowOneStaysEven", Op::Subtract, One, {0x3FBE, 0x8000000000000000}, One},
    {"StickyBelowTieRoundsDown", Op::Subtract, One, {0x3FBE, 0x8000000000000001}, {0x3FFE, 0xFFFFFFFFFFFFFFFF}},
    {"ExactZeroIsPositive", Op::Subtract, Five, Five, Zero},
    {"NegativeZerosAdd", Op::Add, NegativeZero, NegativeZero, NegativeZero},
    {"NegativeMinusPositiveZero", Op::Subtract, NegativeZero, Zero, NegativeZero},
    {"MixedZerosAdd", Op::Add, NegativeZero, Zero, Zero},
    {"ZeroProductSign", Op::Multiply, NegativeZero, Five, NegativeZero},
    {"ZeroQuotientSign", Op::Divide, Zero, {0xC001, 0xA000000000000000}, NegativeZero},
    {"SubnormalTieToZero", Op::Multiply, SmallestSubnormal, Half, Zero},
    {"SubnormalTieToEven", Op::Multiply, {0x0000, 3}, Half, {0x0000, 2}},
    {"SubnormalHalvesMinNormal", Op::Divide, {0x0001, 0x8000000000000000}, Two, {0x0000, 0x4000000000000000}},
    {"SubnormalsReachNormal", Op::Add, LargestSubnormal, SmallestSubnormal, {0x0001, 0x8000000000000000}},
    {"PseudoDenormalIsNormalized", Op::Multiply, PseudoDenormal, One, {0x0001, 0x8000000000000001}},
    {"ProductOverflows", Op::Multiply, Largest, Two, NoResult, true},
    {"TieAtLargestOverflows", Op::Add, Largest, {0x7FBE, 0x8000000000000000}, NoResult, true},
    {"BelowTieAtLargestStays", Op::Add, Largest, {0x7FBD, 0xFFFFFFFFFFFFFFFF}, Largest},
    {"QuotientOverflows", Op::Divide, Largest, Half, NoResult, true},
    {"FiniteOverZeroFails", Op::Divide, One, NegativeZero, NoResult, true},
    {"InfinityCarriesThrough", Op::Multiply, NegativeInfinity, {0xBFFF, 0x8000000000000000}, Infinity},
    {"InfinityPlusLargest", Op::Add, Infinity, Largest, Infinity},
    {"InfinityOverZero", Op::Divide, Infinity, Zero, Infinity},
    {"ZeroOverZero", Op::Divide, Zero, Zero, DefaultNaN},
    {"InfinityMinusInfinity", Op::Subtract, Infinity, Infinity, DefaultNaN},
    {"ZeroTimesInfinity", Op::Multiply, Zero, NegativeInfinity, DefaultNaN},
    // NaN operands: the operand itself, quieted; of two, a quiet one wins,
    // then the larger significand, then the positive sign.
    {"QuietNaNPassesThrough", Op::Add, One, QuietNaN, QuietNaN},
    {"SubtractKeepsNaNSign", Op::Subtract, One, SignalingNaN, {0xFFFF, 0xC000000000000005}},
    {"QuietBeatsSignaling", Op::Multiply, SignalingNaN, QuietNaN, QuietNaN},
    {"LargerSignificandWins", Op::Divide, QuietNaN, {0xFFFF, 0xC000000000000002}, {0xFFFF, 0xC000000000000002}},
    {"EqualSignificandsPositiveWins", Op::Add, {0xFFFF, 0xC000000000000001}, QuietNaN, QuietNaN},
    {"UnsupportedIsInvalid", Op::Add, Unnormal, QuietNaN, DefaultNaN},
};

class ArithmeticTest : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(ArithmeticTest, RoundsOnceToNearestEven)
{
    const ArithmeticCase& c = GetParam();
    // The operands are built outside EXPECT_THROW, so an exception from Make could not pass for an
    // overflow of the operation.
    const Extended a = Make(c.a);
    const Extended b = Make(c.b);
    // A lambda lets both branches below run the same operation, each evaluating it once inside its
    // own macro.
    const auto compute = [&] {
        switch (c.op) {
        case Op::Add: return a + b;
        case Op::Subtract: return a - b;
        case Op::Multiply: return a * b;
        case Op::Divide: return a / b;
        }
        // Reached only for an Op outside the four enumerators; it keeps the lambda from running
        // off its end without a value.
        return Extended();
    };
    if (c.overflows) {
        EXPECT_THROW(compute(), EOverflow);
    } else {
        EXPECT_EQ(Hex(compute()), Hex(c.result));
    }
}

// The case name becomes the last part of the test name, as in
// Extended/ArithmeticTest.RoundsOnceToNearestEven/OneThird. GoogleTest therefore needs names that
// are unique within a table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Extended, ArithmeticTest, testing::ValuesIn(ArithmeticCases), testing::PrintToStringParamName());

struct ToDoubleCase {
    const char* name;
    Bits value;
    // The double as its bits, so that the sign of zero and the payload of a NaN are checked as
    // well.
    std::uint64_t result;
    bool overflows = false;
};

// A normal double keeps 53 of the 64 bits, so the low 11 are rounded away: one unit is 0x800 and a
// tie is 0x400. 0x...0400 goes down to the even 1, while 0x...0C00 is one and a half units and
// goes up to two. Field 0x3BCD is 2^-1074, the smallest double; half of it ties to zero, and a
// single extra bit brings it back to 1. NaNs lose their low 11 payload bits and gain the quiet
// bit.
const ToDoubleCase ToDoubleCases[] = {
    {"One", One, 0x3FF0000000000000},
    {"MmPerInch", MmPerInch, 0x4039666666666666},
    {"TieStaysEven", {0x3FFF, 0x8000000000000400}, 0x3FF0000000000000},
    {"TieRoundsUpToEven", {0x3FFF, 0x8000000000000C00}, 0x3FF0000000000002},
    {"LargestDouble", {0x43FE, 0xFFFFFFFFFFFFF800}, 0x7FEFFFFFFFFFFFFF},
    {"BelowOverflowMidpoint", {0x43FE, 0xFFFFFFFFFFFFFBFF}, 0x7FEFFFFFFFFFFFFF},
    {"OverflowMidpoint", {0x43FE, 0xFFFFFFFFFFFFFC00}, 0, true},
    {"NegativeOverflowMidpoint", {0xC3FE, 0xFFFFFFFFFFFFFC00}, 0, true},
    {"PowerBeyondRange", {0x43FF, 0x8000000000000000}, 0, true},
    {"SmallestSubnormal", {0x3BCD, 0x8000000000000000}, 0x0000000000000001},
    {"NegativeSmallestSubnormal", {0xBBCD, 0x8000000000000000}, 0x8000000000000001},
    {"HalfSmallestSubnormal", {0x3BCC, 0x8000000000000000}, 0},
    {"AboveHalfSmallestSubnormal", {0x3BCC, 0x8000000000000001}, 0x0000000000000001},
    {"SubnormalTieToEven", {0x3BCD, 0xC000000000000000}, 0x0000000000000002},
    {"SubnormalRoundsToNormal", {0x3C00, 0xFFFFFFFFFFFFFC00}, 0x0010000000000000},
    {"ExtendedSubnormal", SmallestSubnormal, 0},
    {"NegativeZero", NegativeZero, 0x8000000000000000},
    {"Infinity", NegativeInfinity, 0xFFF0000000000000},
    {"InfinityDoesNotFail", Infinity, 0x7FF0000000000000},
    {"NaNKeepsTopPayload", {0xFFFF, 0xE000000000000800}, 0xFFFC000000000001},
    {"SignalingNaNIsQuieted", {0x7FFF, 0x8000000000000800}, 0x7FF8000000000001},
    {"UnsupportedGivesDefaultNaN", Unnormal, 0xFFF8000000000000},
};

class ToDoubleTest : public testing::TestWithParam<ToDoubleCase> {};

TEST_P(ToDoubleTest, RoundsAsAStore)
{
    const ToDoubleCase& c = GetParam();
    if (c.overflows) {
        EXPECT_THROW(Make(c.value).ToDouble(), EOverflow);
    } else {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(Make(c.value).ToDouble()), c.result);
    }
}

INSTANTIATE_TEST_SUITE_P(Extended, ToDoubleTest, testing::ValuesIn(ToDoubleCases), testing::PrintToStringParamName());

struct UnaryCase {
    const char* name;
    Bits value;
    Bits result;
};

// With field 0x403D the lowest bit is worth one half, so the all-ones significand is 2^63 − 0.5.
// That ties between the odd 2^63 − 1 and the even 2^63, and the carry must also raise the
// exponent. From field 0x403E up, no fraction bits are left.
const UnaryCase RoundToIntegerCases[] = {
    {"HalfToEvenZero", Half, Zero},
    {"NegativeHalfKeepsSign", {0xBFFE, 0x8000000000000000}, NegativeZero},
    {"OneAndHalfToTwo", {0x3FFF, 0xC000000000000000}, Two},
    {"TwoAndHalfToTwo", {0x4000, 0xA000000000000000}, Two},
    {"AboveHalfRoundsUp", {0x3FFE, 0x8000000000000001}, One},
    {"BelowHalfRoundsDown", {0x3FFD, 0xFFFFFFFFFFFFFFFF}, Zero},
    {"CarryIntoNextPower", {0x403D, 0xFFFFFFFFFFFFFFFF}, {0x403E, 0x8000000000000000}},
    {"LargeIsIntegral", Largest, Largest},
    {"Subnormal", SmallestSubnormal, Zero},
    {"Infinity", NegativeInfinity, NegativeInfinity},
    {"SignalingNaNIsQuieted", SignalingNaN, {0xFFFF, 0xC000000000000005}},
    {"Unsupported", Unnormal, DefaultNaN},
};

class RoundToIntegerTest : public testing::TestWithParam<UnaryCase> {};

TEST_P(RoundToIntegerTest, RoundsToNearestEven)
{
    // Comparing encodings tells −0 from +0, which the NegativeHalfKeepsSign row depends on.
    EXPECT_EQ(Hex(Make(GetParam().value).RoundToInteger()), Hex(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(Extended, RoundToIntegerTest, testing::ValuesIn(RoundToIntegerCases), testing::PrintToStringParamName());

TEST(ExtendedConversions, WidenExactly)
{
    // The double has 53 significant bits, so the 11 added below them must be zero; digits ending
    // in 333 would mean that the decimal had been rounded anew.
    EXPECT_EQ(Hex(Extended::FromDouble(25.4)), "4003CB33333333333000");
    EXPECT_EQ(Hex(Extended::FromDouble(-0.0)), Hex(NegativeZero));
    // The smallest subnormal double is a normal extended number, so widening has to shift its
    // single bit up to the integer bit and lower the exponent to match.
    EXPECT_EQ(Hex(Extended::FromDouble(std::bit_cast<double>(std::uint64_t{1}))), "3BCD8000000000000000");
    EXPECT_EQ(Hex(Extended::FromDouble(std::bit_cast<double>(std::uint64_t{0xFFF0000000000000}))),
              Hex(NegativeInfinity));
    EXPECT_EQ(Hex(Extended::FromInteger(0)), Hex(Zero));
    // 1000 is 0x3E8, ten bits long. Moved up 54 places it is 0xFA00000000000000, and the field is
    // 0x3FFF + 9.
    EXPECT_EQ(Hex(Extended::FromInteger(1000)), "4008FA00000000000000");
    EXPECT_EQ(Hex(Extended::FromInteger(~std::uint64_t{0})), "403EFFFFFFFFFFFFFFFF");

    EXPECT_EQ(Make({0x403E, 0xFFFFFFFFFFFFFFFF}).ToUint64(), ~std::uint64_t{0});
    // The field gives 2^59, so the significand moves down 63 − 59 = 4 places to
    // 0x0DE0B6B3A7640000, which is 10^18.
    EXPECT_EQ(Make({0x403A, 0xDE0B6B3A76400000}).ToUint64(), 1000000000000000000u);
    EXPECT_EQ(Make(Zero).ToUint64(), 0u);
}

// Both operands, then == < <= > >=.
struct ComparisonCase {
    const char* name;
    Bits a;
    Bits b;
    // All five answers are spelled out because none follows from another once NaNs are involved:
    // for an unordered pair each is false, so <= is not the negation of >.
    bool equal, less, lessEqual, greater, greaterEqual;
};

// Equality goes by value, not encoding: the zeros match, and so does a pseudo-denormal with its
// normal twin. Unsupported encodings are unordered, even against themselves.
const ComparisonCase ComparisonCases[] = {
    {"Equal", Five, Five, true, false, true, false, true},
    {"Less", One, Five, false, true, true, false, false},
    {"ZerosAreEqual", NegativeZero, Zero, true, false, true, false, true},
    {"NegativeBelowZero", {0xBFFF, 0x8000000000000000}, NegativeZero, false, true, true, false, false},
    {"SubnormalBelowNormal", LargestSubnormal, {0x0001, 0x8000000000000000}, false, true, true, false, false},
    {"PseudoDenormalEqualsNormal", PseudoDenormal, {0x0001, 0x8000000000000001}, true, false, true, false, true},
    {"InfinityAboveLargest", Infinity, Largest, false, false, false, true, true},
    {"NegativeInfinityBelow", NegativeInfinity, {0xFFFE, 0xFFFFFFFFFFFFFFFF}, false, true, true, false, false},
    {"NaNIsUnordered", QuietNaN, QuietNaN, false, false, false, false, false},
    {"NaNAgainstNumber", One, SignalingNaN, false, false, false, false, false},
    {"UnsupportedIsUnordered", Unnormal, Unnormal, false, false, false, false, false},
};

class ComparisonTest : public testing::TestWithParam<ComparisonCase> {};

TEST_P(ComparisonTest, FollowsIeeeOrder)
{
    const ComparisonCase& c = GetParam();
    const Extended a = Make(c.a);
    const Extended b = Make(c.b);
    EXPECT_EQ(a == b, c.equal);
    EXPECT_EQ(a < b, c.less);
    EXPECT_EQ(a <= b, c.lessEqual);
    EXPECT_EQ(a > b, c.greater);
    EXPECT_EQ(a >= b, c.greaterEqual);
}

INSTANTIATE_TEST_SUITE_P(Extended, ComparisonTest, testing::ValuesIn(ComparisonCases), testing::PrintToStringParamName());

TEST(ExtendedClassification, MatchesTheUnit)
{
    struct Case {
        Bits value;
        // Each row sets exactly one of nan, infinite and finite. Unsupported encodings count as
        // NaN, and negative reports the sign bit even for zeros and NaNs.
        bool nan, infinite, finite, zero, negative;
    };
    const Case cases[] = {
        {NegativeZero, false, false, true, true, true},
        {SmallestSubnormal, false, false, true, false, false},
        {PseudoDenormal, false, false, true, false, false},
        {NegativeInfinity, false, true, false, false, true},
        {SignalingNaN, true, false, false, false, true},
        {Unnormal, true, false, false, false, false},
        {{0x7FFF, 0}, true, false, false, false, false}, // no integer bit under the top exponent
    };
    for (const Case& c : cases) {
        // The loop has no case names, so the encoding is what identifies the failing row.
        SCOPED_TRACE(Hex(c.value));
        const Extended x = Make(c.value);
        EXPECT_EQ(x.IsNaN(), c.nan);
        EXPECT_EQ(x.IsInfinite(), c.infinite);
        EXPECT_EQ(x.IsFinite(), c.finite);
        EXPECT_EQ(x.IsZero(), c.zero);
        EXPECT_EQ(x.IsNegative(), c.negative);
    }
    EXPECT_EQ(Make(Five).BinaryExponent(), 2);
    // For a subnormal the expected result is the field minus the bias, 0 − 16383, not the power of
    // its highest set bit, which would be −16445.
    EXPECT_EQ(Make(SmallestSubnormal).BinaryExponent(), -16383);
    // Negation flips the sign bit even of a NaN, whereas subtraction keeps a NaN operand's sign
    // (SubtractKeepsNaNSign), so -x cannot be written as 0 − x.
    EXPECT_EQ(Hex(-Make(QuietNaN)), "FFFFC000000000000001");
    EXPECT_EQ(Hex(Make(NegativeInfinity).Abs()), Hex(Infinity));
}

} // namespace
