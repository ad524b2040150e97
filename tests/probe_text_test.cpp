/*
 * Checks that QuoteText and ReadQuotedText undo each other: bytes go to quoted printable ASCII and
 * back. Fixed examples pin each direction, round trips join the two, and a parameterised suite
 * feeds the reader text it must refuse. The reader's result tests false on refusal, so the checks
 * assert it before using the bytes and the consumed length.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "probe_text.h"

namespace vantrel::probe {
namespace {

using namespace std::string_literals;

std::string AllBytes()
{
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);
    return bytes;
}

TEST(ProbeText, QuotingEscapesExactlyTheBytesOutsidePrintableAscii)
{
    EXPECT_EQ(QuoteText("1.5 x"), R"("1.5 x")");
    EXPECT_EQ(QuoteText(R"(a\b"c)"), R"("a\\b\"c")");
    EXPECT_EQ(QuoteText("\t\r\n\x7F\x80\xFF"s), R"("\x09\x0D\x0A\x7F\x80\xFF")");
    // The s suffix keeps the NUL; a plain literal would arrive as an empty string.
    EXPECT_EQ(QuoteText("\0"s), R"("\x00")");
    EXPECT_EQ(QuoteText(""), R"("")");
    EXPECT_EQ(QuoteText(" ~"), R"(" ~")");
}

TEST(ProbeText, EveryByteSurvivesTheRoundTrip)
{
    // Two copies in a row also put byte 255 directly before byte 0.
    const std::string bytes = AllBytes() + AllBytes();
    const std::string quoted = QuoteText(bytes);
    const auto back = ReadQuotedText(quoted);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bytes, bytes);
    EXPECT_EQ(back->length, quoted.size());
}

TEST(ProbeText, ReadingTakesLowerCaseHexAndRawBytes)
{
    const auto text = ReadQuotedText("\"\\xff\\xAb\\x0a\t\x80 \" tail"s);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes, "\xFF\xAB\n\t\x80 "s);
    // Opening quote 1, three hex escapes 12, tab, raw byte and space 3, closing quote 1: 17. The
    // tail is not counted.
    EXPECT_EQ(text->length, 17u);
}

TEST(ProbeText, ReadingStopsAtTheClosingQuote)
{
    const auto text = ReadQuotedText(R"("a\"b" "c")");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes, R"(a"b)");
    EXPECT_EQ(text->length, 6u);
}

TEST(ProbeText, LongTextWithNulBytesRoundTrips)
{
    std::string bytes(1 << 20, '7');
    bytes[12345] = '\0';
    bytes.back() = '"';
    const auto back = ReadQuotedText(QuoteText(bytes));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bytes, bytes);
}

class MalformedQuotedText : public ::testing::TestWithParam<std::string> {};

TEST_P(MalformedQuotedText, IsRejected) { EXPECT_FALSE(ReadQuotedText(GetParam())); }

// The case of two backslashes, a backslash and a quote reads as two complete escapes, so no
// closing quote is left.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedQuotedText,
                         ::testing::Values("", "abc", "\"abc", "\"", "\"\\\"", "\"\\", "\"\\n\"", "\"\\x\"",
                                         "\"\\x4\"", "\"\\xG0\"", "\"\\x0g\"", "\"\\X41\"", "\"\\\\\\\"",
                                         " \"a\""),
                         [](const auto& row) { return vantrel::testing::CaseName(row.param); });

} // namespace
} // namespace vantrel::probe
