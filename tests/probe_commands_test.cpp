/*
 * Checks a text protocol in which RunProbeLine takes one command line and answers with one line,
 * or with nullopt for comments and empty lines. The read, write and scale commands are tested
 * through Answer, which starts from fresh stored lengths on every call. The update, set and reset
 * commands work on the StoredLengths that the caller passes in, so their test hands the same
 * object to successive lines and depends on their order. Further tables pin the wording of error
 * answers and the extended encodings that are accepted or refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "probe_commands.h"

namespace vantrel::probe {
namespace {

using namespace std::string_literals;

// Nothing carries over from one call to the next, since the lengths are local. The string_view
// parameter lets a line contain NUL bytes.
std::optional<std::string> Answer(std::string_view line)
{
    StoredLengths lengths;
    return RunProbeLine(line, lengths);
}

TEST(ProbeCommands, CommentsAndEmptyLinesGetNoAnswer)
{
    StoredLengths lengths{1.0, 2.0, 3.0};
    for (const std::string_view line : {"", "\r", "#", "# read \"1\"", "#= ok", "#\r"})
        EXPECT_EQ(RunProbeLine(line, lengths), std::nullopt) << line;
    EXPECT_EQ(lengths.MmValue, 1.0);
}

// A carriage return inside the quotes belongs to the text: the reader stops at it, giving status
// 2, the position of the rejected character, and the value 1 of the prefix. Of two at the end only
// one is dropped, and the other makes the line an error.
TEST(ProbeCommands, OneTrailingCarriageReturnIsDropped)
{
    EXPECT_EQ(Answer("read \"1\"\r"), "0 3FFF8000000000000000");
    EXPECT_EQ(Answer("read \"1\r\"\r"), "2 3FFF8000000000000000");
    // The rfind call with position 0 tests for a prefix, and value_or turns a missing answer into
    // a failure instead of an exception.
    EXPECT_EQ(Answer("read \"1\"\r\r").value_or("").rfind("error: ", 0), 0u);
}

TEST(ProbeCommands, TextsMayHoldAnyByte)
{
    // The probe's \x escape takes exactly two hex digits, so this text is 1, a NUL and then the
    // character 2.
    EXPECT_EQ(Answer("read \"1\\x002\""), "2 3FFF8000000000000000");
    // The literal is split because C++ would otherwise take the 2 as part of the hex escape. The s
    // suffix keeps the NUL, at which a conversion from const char* would end the line.
    EXPECT_EQ(Answer("read \"1\x00" "2\""s), "2 3FFF8000000000000000");
    EXPECT_EQ(Answer("read \"1\\\"\""), "2 3FFF8000000000000000");
    EXPECT_EQ(Answer("read \"\\xFF\""), "1 00000000000000000000");
}

// Overflow is reported as an answer, not thrown to the caller. The last status counts the two
// characters of "0.", then 1048576 zeros, then the NUL at which reading stops: 1048579.
TEST(ProbeCommands, VeryLongTextsAreRead)
{
    const std::string digits(1 << 20, '0');
    EXPECT_EQ(Answer("read \"" + digits + "1\""), "0 3FFF8000000000000000");
    EXPECT_EQ(Answer("read \"1" + digits + "\""), "overflow");
    EXPECT_EQ(Answer("read \"0." + digits + "\\x00\""), "1048579 00000000000000000000");
}

TEST(ProbeCommands, HexIsReadInEitherCaseAndWrittenInUpperCase)
{
    EXPECT_EQ(Answer("scale 3fff8000000000000000 1"), "4002A000000000000000");
    EXPECT_EQ(Answer("write 4002a000000000000000 12 3"), "\"      10.000\"");
}

// The lines build on each other, so their order matters. 1e400 is within the extended range but
// above the largest double, about 1.8e308, so it cannot be stored and the update answers overflow.
TEST(ProbeCommands, UpdateKeepsTheStoredLengthsFromLineToLine)
{
    StoredLengths lengths;
    EXPECT_EQ(RunProbeLine("update mm 0 \"1e400\" \"\" \"\"", lengths),
              "overflow 0000000000000000 0000000000000000 0000000000000000");
    EXPECT_EQ(RunProbeLine("set 3FF0000000000000 4000000000000000 4008000000000000", lengths), "ok");
    // The fields are taken in the order mm, inch, mil even though mil is the source: mm already
    // holds 5 when the inch text fails, and inch and mil keep 2 and 3. A failed update is not
    // rolled back.
    EXPECT_EQ(RunProbeLine("update mil 0 \"5\" \"1e400\" \"\"", lengths),
              "overflow 4014000000000000 4000000000000000 4008000000000000");
    EXPECT_EQ(RunProbeLine("reset", lengths), "ok");
    EXPECT_EQ(lengths.MmValue, 0.0);
    EXPECT_EQ(lengths.InchValue, 0.0);
    EXPECT_EQ(lengths.MilValue, 0.0);
    // The answer gives all three stored lengths, here 25.4, 1 and 1000, but texts for only the two
    // fields that are not the source. The flag 1 selects the scientific form.
    EXPECT_EQ(RunProbeLine("update inch 1 \"\" \"1\" \"\"", lengths),
              "ok 4039666666666666 3FF0000000000000 408F400000000000 "
              "mm \" 2.54000000000000E+0001\" mil \" 1.00000000000000E+0003\"");
}

// Large widths are accepted and end at 255 characters, here 254 blanks and the digit. The lowest
// 32-bit number of decimals still gives the scientific form, and a width of -0 passes because its
// value is not negative.
TEST(ProbeCommands, WidthAndDecimalsAreCheckedAndPassedOn)
{
    EXPECT_EQ(Answer("write 3FFF8000000000000000 256 -1"), Answer("write 3FFF8000000000000000 255 -1"));
    EXPECT_EQ(Answer("write 3FFF8000000000000000 2147483647 0"), "\"" + std::string(254, ' ') + "1\"");
    EXPECT_EQ(Answer("write 3FFF8000000000000000 0 -2147483648"), "\" 1.0E+0000\"");
    EXPECT_EQ(Answer("write 3FFF8000000000000000 -0 0"), "\"1\"");
}

// Both ends of the range lie far beyond the power tables, so the results are +Inf and +0; the sign
// of -1 is lost.
TEST(ProbeCommands, ScaleTakesTheWhole32BitRange)
{
    EXPECT_EQ(Answer("scale 3FFF8000000000000000 2147483647"), "7FFF8000000000000000");
    EXPECT_EQ(Answer("scale BFFF8000000000000000 -2147483648"), "00000000000000000000");
}

struct ErrorCase {
    const char* line;
    const char* reason;
};

class ErrorLine : public ::testing::TestWithParam<ErrorCase> {};

// The lengths start at 1, 2 and 3, not at zero, so that a line which cleared or changed them
// before failing would show.
TEST_P(ErrorLine, AnswersErrorAndLeavesTheStoredLengths)
{
    StoredLengths lengths{1.0, 2.0, 3.0};
    EXPECT_EQ(RunProbeLine(GetParam().line, lengths), "error: "s + GetParam().reason);
    EXPECT_EQ(lengths.MmValue, 1.0);
    EXPECT_EQ(lengths.InchValue, 2.0);
    EXPECT_EQ(lengths.MilValue, 3.0);
}

// Many rows differ from a valid line by one character, because blanks and digit counts are strict.
// A trailing blank announces another argument after "read" but is surplus after "reset", and a tab
// does not separate tokens. Where a line has two faults, the first one met decides: in "12 - " the
// lone minus is reported, not the blank after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorLine,
    ::testing::Values(
        ErrorCase{"hello", "unknown command"}, ErrorCase{" read \"1\"", "unknown command"},
        ErrorCase{"READ \"1\"", "unknown command"}, ErrorCase{"read", "missing argument"},
        ErrorCase{"read ", "missing argument"}, ErrorCase{"read  \"1\"", "more than one blank between tokens"},
        ErrorCase{"read \"1\" ", "unexpected input after the last argument"},
        ErrorCase{"read \"1\"x", "unexpected input after the last argument"},
        ErrorCase{"read \"1\" \"2\"", "unexpected input after the last argument"},
        ErrorCase{"read 1", "expected a quoted text"}, ErrorCase{"read \"1", "malformed quoted text"},
        ErrorCase{"read \"\\q\"", "malformed quoted text"}, ErrorCase{"read \"\\x1\"", "malformed quoted text"},
        ErrorCase{"read\t\"1\"", "unknown command"}, ErrorCase{"reset x", "unexpected input after the last argument"},
        ErrorCase{"reset ", "unexpected input after the last argument"},
        ErrorCase{"write 3FFF800000000000000 12 3", "an extended value is 20 hex digits"},
        ErrorCase{"write 3FFF80000000000000000 12 3", "an extended value is 20 hex digits"},
        ErrorCase{"write 3FFF800000000000000G 12 3", "an extended value is 20 hex digits"},
        ErrorCase{"write 3FFF8000000000000000 -1 3", "the width must not be negative"},
        ErrorCase{"write 3FFF8000000000000000 2147483648 3", "expected a 32-bit decimal integer"},
        ErrorCase{"write 3FFF8000000000000000 12 -2147483649", "expected a 32-bit decimal integer"},
        ErrorCase{"write 3FFF8000000000000000 +12 3", "expected a 32-bit decimal integer"},
        ErrorCase{"write 3FFF8000000000000000 12 - ", "expected a 32-bit decimal integer"},
        ErrorCase{"write 3FFF8000000000000000 12", "missing argument"},
        ErrorCase{"scale 3FFF8000000000000000 2147483648", "expected a 32-bit decimal integer"},
        ErrorCase{"scale 3FFF8000000000000000 -99999999999999999999999", "expected a 32-bit decimal integer"},
        ErrorCase{"scale 3FFF8000000000000000 1.5", "expected a 32-bit decimal integer"},
        ErrorCase{"update cm 0 \"1\" \"\" \"\"", "a unit is mm, inch or mil"},
        ErrorCase{"update mm 2 \"1\" \"\" \"\"", "the precise flag is 0 or 1"},
        ErrorCase{"update mm 0 \"1\" \"\"", "missing argument"},
        ErrorCase{"update mm 0 \"1\" \"\" \"\" \"\"", "unexpected input after the last argument"},
        ErrorCase{"update mm 0 \"1\"\"\" \"\"", "expected a blank between tokens"},
        ErrorCase{"set 3FF0000000000000 0 0", "a double is 16 hex digits"},
        ErrorCase{"set 3FF0000000000000 0000000000000000", "missing argument"}),
    [](const auto& row) { return vantrel::testing::CaseName(row.param.line); });

class NonCanonicalExtended : public ::testing::TestWithParam<const char*> {};

// Scaling by 10^0 must fail too, so the encoding is checked even where the arithmetic would have
// nothing to do.
TEST_P(NonCanonicalExtended, IsAnError)
{
    const std::string ext = GetParam();
    EXPECT_EQ(Answer("write " + ext + " 12 3"), "error: not a canonical extended encoding");
    EXPECT_EQ(Answer("scale " + ext + " 0"), "error: not a canonical extended encoding");
}

// The first four digits hold sign and exponent, the other sixteen the significand, whose top bit
// is explicit. That bit must be set when the exponent is not zero and clear when it is: 3FFF with
// a significand of 0000000000000000 breaks the first rule, 0000 with 8000000000000000 the second.
INSTANTIATE_TEST_SUITE_P(Encodings, NonCanonicalExtended,
                         ::testing::Values("3FFF0000000000000000",  // unnormal one
                                         "00014000000000000000",  // unnormal at the smallest exponent
                                         "FFFE7FFFFFFFFFFFFFFF",  // unnormal at the largest exponent
                                         "40000000000000000000",  // unnormal zero
                                         "00008000000000000000",  // pseudo-denormal
                                         "8000FFFFFFFFFFFFFFFF",  // negative pseudo-denormal
                                         "7FFF0000000000000000",  // pseudo-infinity
                                         "FFFF0000000000000000",  // negative pseudo-infinity
                                         "7FFF4000000000000000",  // pseudo-NaN
                                         "7FFF0000000000000001"), // pseudo-NaN
                         [](const auto& row) { return vantrel::testing::CaseName(row.param); });

class CanonicalExtended : public ::testing::TestWithParam<const char*> {};

// Scaling by 10^0 serves as a round trip through parsing and printing, so a changed bit would
// show, even in the low bits of a NaN.
TEST_P(CanonicalExtended, IsTakenAsItStands)
{
    EXPECT_EQ(Answer("scale "s + GetParam() + " 0"), GetParam());
}

// These rows sit at the edges of the rule for the top significand bit: 00007FFFFFFFFFFFFFFF is the
// last encoding with exponent zero, and 00018000000000000000 the first normal one after it.
INSTANTIATE_TEST_SUITE_P(Encodings, CanonicalExtended,
                         ::testing::Values("00000000000000000000",  // +0
                                         "80000000000000000000",  // -0
                                         "00000000000000000001",  // smallest subnormal
                                         "00007FFFFFFFFFFFFFFF",  // largest subnormal
                                         "00018000000000000000",  // smallest normal
                                         "7FFEFFFFFFFFFFFFFFFF",  // largest finite
                                         "FFFF8000000000000000",  // -Inf
                                         "7FFFC000000000000000",  // quiet NaN
                                         "FFFFC000000000000001"), // negative quiet NaN
                         [](const auto& row) { return vantrel::testing::CaseName(row.param); });

} // namespace
} // namespace vantrel::probe
