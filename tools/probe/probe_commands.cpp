/*
 * Turns one command line into one answer string: the first word picks a handler, and the handler
 * pulls its arguments from a shared cursor strictly in the order they are written. Each handler
 * calls End before it converts anything or touches the stored lengths, so a malformed line changes
 * no state. Format errors travel as a thrown BadLine to RunProbeLine, while EOverflow is caught in
 * the handlers that expect it and becomes an ordinary answer.
 */
#include "probe_commands.h"

#include <algorithm>

#include "extended_hex.h"
#include "overflow.h"
#include "probe_text.h"
#include "probe_values.h"

namespace vantrel::probe {

namespace {

// A line that does not fit the command format; reason is the answer's text
// after "error: ".
struct BadLine {
    // A view is enough because each reason is a string literal, which outlives the unwinding.
    std::string_view reason;
};

// Walks one command line token by token, strictly: exactly one blank before
// each argument and nothing after the last one.
class LineCursor {
public:
    explicit LineCursor(std::string_view line) : rest_(line) {}

    // Takes no blank first, so a line that starts with one yields an empty word, which Run answers
    // as an unknown command.
    std::string_view Command() { return TakeWord(); }

    std::string_view Word()
    {
        TakeBlank();
        return TakeWord();
    }

    std::string Text()
    {
        TakeBlank();
        // TakeBlank has thrown unless a character is left, so front() is valid here.
        if (rest_.front() != '"')
            throw BadLine{"expected a quoted text"};
        auto text = ReadQuotedText(rest_);
        if (!text)
            throw BadLine{"malformed quoted text"};
        // length counts input characters, not decoded bytes: "\x41" with its quotes spans 6
        // characters but yields one byte.
        rest_.remove_prefix(text->length);
        return std::move(text->bytes);
    }

    Extended ExtendedValue()
    {
        const auto bits = ParseExtendedHex(Word());
        if (!bits)
            throw BadLine{"an extended value is 20 hex digits"};
        // Well-formed hex can still be refused: exponent 3FFF with a zero significand lacks its
        // integer bit.
        if (!IsCanonical(*bits))
            throw BadLine{"not a canonical extended encoding"};
        return Extended::FromBits(bits->signExponent, bits->significand);
    }

    double Double()
    {
        const auto value = ParseDouble(Word());
        if (!value)
            throw BadLine{"a double is 16 hex digits"};
        return *value;
    }

    std::int32_t Int32()
    {
        const auto value = ParseInt32(Word());
        if (!value)
            throw BadLine{"expected a 32-bit decimal integer"};
        return *value;
    }

    void End() const
    {
        if (!rest_.empty())
            throw BadLine{"unexpected input after the last argument"};
    }

private:
    // Leaves rest_ at a non-blank character or throws, which is why Word never returns an empty
    // token. A lone trailing blank counts as a missing argument, and a character straight after a
    // closing quote fails the blank check.
    void TakeBlank()
    {
        if (rest_.empty())
            throw BadLine{"missing argument"};
        if (rest_.front() != ' ')
            throw BadLine{"expected a blank between tokens"};
        rest_.remove_prefix(1);
        if (rest_.empty())
            throw BadLine{"missing argument"};
        if (rest_.front() == ' ')
            throw BadLine{"more than one blank between tokens"};
    }

    std::string_view TakeWord()
    {
        // Without a further blank find returns npos, the largest size_t; min caps it to the length
        // so that remove_prefix stays in range.
        const std::size_t end = std::min(rest_.find(' '), rest_.size());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }

    // The unread rest of the caller's line. Words handed out are views into that line too, so it
    // must outlive them.
    std::string_view rest_;
};

std::string_view UnitName(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::luMm: return "mm";
    case LengthUnit::luInch: return "inch";
    case LengthUnit::luMil: return "mil";
    }
    return "";
}

LengthUnit ParseUnit(std::string_view word)
{
    if (word == "mm")
        return LengthUnit::luMm;
    if (word == "inch")
        return LengthUnit::luInch;
    if (word == "mil")
        return LengthUnit::luMil;
    throw BadLine{"a unit is mm, inch or mil"};
}

bool ParsePrecise(std::string_view word)
{
    if (word == "0")
        return false;
    if (word == "1")
        return true;
    throw BadLine{"the precise flag is 0 or 1"};
}

std::string StoredDoubles(const StoredLengths& lengths)
{
    return FormatDouble(lengths.MmValue) + ' ' + FormatDouble(lengths.InchValue) + ' ' +
           FormatDouble(lengths.MilValue);
}

std::string Read(LineCursor& cursor)
{
    const std::string text = cursor.Text();
    cursor.End();
    try {
        const ReadResult result = RealFromText(text);
        return std::to_string(result.status) + ' ' + FormatExtended(result.value);
    } catch (const EOverflow&) {
        return "overflow";
    }
}

std::string Write(LineCursor& cursor)
{
    // Separate statements fix the reading order; as arguments of one call they could be evaluated
    // in any order.
    const Extended value = cursor.ExtendedValue();
    const std::int32_t width = cursor.Int32();
    const std::int32_t decimals = cursor.Int32();
    cursor.End();
    if (width < 0)
        throw BadLine{"the width must not be negative"};
    return QuoteText(RealToText(value, int{width}, int{decimals}).View());
}

std::string Scale(LineCursor& cursor)
{
    const Extended value = cursor.ExtendedValue();
    const std::int32_t scale = cursor.Int32();
    cursor.End();
    try {
        return FormatExtended(ScaleByPowerOfTen(value, scale));
    } catch (const EOverflow&) {
        return "overflow";
    }
}

std::string Update(LineCursor& cursor, StoredLengths& lengths)
{
    const LengthUnit source = ParseUnit(cursor.Word());
    const bool precise = ParsePrecise(cursor.Word());
    const std::string mmText = cursor.Text();
    const std::string inchText = cursor.Text();
    const std::string milText = cursor.Text();
    cursor.End();
    try {
        const auto fields = UpdateFromField(lengths, source, mmText, inchText, milText, precise);
        // Built after the call, so the doubles are those the update left behind.
        std::string answer = "ok " + StoredDoubles(lengths);
        for (const FieldText& field : fields) {
            answer += ' ';
            answer += UnitName(field.unit);
            answer += ' ';
            answer += QuoteText(field.text.View());
        }
        return answer;
    } catch (const EOverflow&) {
        return "overflow " + StoredDoubles(lengths);
    }
}

std::string Reset(LineCursor& cursor, StoredLengths& lengths)
{
    // Checked first, so that reset with a stray argument keeps the stored lengths.
    cursor.End();
    lengths = StoredLengths{};
    return "ok";
}

std::string Set(LineCursor& cursor, StoredLengths& lengths)
{
    const double mm = cursor.Double();
    const double inch = cursor.Double();
    const double mil = cursor.Double();
    cursor.End();
    lengths = StoredLengths{mm, inch, mil};
    return "ok";
}

std::string Run(std::string_view line, StoredLengths& lengths)
{
    LineCursor cursor(line);
    const std::string_view command = cursor.Command();
    if (command == "read")
        return Read(cursor);
    if (command == "write")
        return Write(cursor);
    if (command == "scale")
        return Scale(cursor);
    if (command == "update")
        return Update(cursor, lengths);
    if (command == "reset")
        return Reset(cursor, lengths);
    if (command == "set")
        return Set(cursor, lengths);
    throw BadLine{"unknown command"};
}

} // namespace

std::optional<std::string> RunProbeLine(std::string_view line, StoredLengths& lengths)
{
    // Done before the empty check, so a line holding only a carriage return gets no answer.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.empty() || line.front() == '#')
        return std::nullopt;
    try {
        return Run(line, lengths);
    } catch (const BadLine& bad) {
        return "error: " + std::string(bad.reason);
    }
}

} // namespace vantrel::probe
