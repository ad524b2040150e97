/*
 * Turns any bytes into a printable quoted token and back. Quoting emits only characters from 0x20
 * to 0x7E, and reading its result gives the same bytes again. The reader also reports how much
 * input it used, so a caller can go on behind the closing quote.
 */
#include "probe_text.h"

#include "extended_hex.h"

namespace vantrel::probe {

std::string QuoteText(std::string_view bytes)
{
    std::string quoted;
    quoted.reserve(bytes.size() + 2);
    quoted += '"';
    for (const char c : bytes) {
        // A plain char may be negative, so the range test and the hex digits use the unsigned
        // value.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (byte >= 0x20 && byte <= 0x7E) {
            quoted += c;
        } else {
            quoted += "\\x";
            AppendHex(quoted, byte, 2);
        }
    }
    quoted += '"';
    return quoted;
}

std::optional<QuotedText> ReadQuotedText(std::string_view input)
{
    if (input.empty() || input[0] != '"')
        return std::nullopt;
    QuotedText text;
    std::size_t i = 1;
    while (i < input.size()) {
        const char c = input[i];
        if (c == '"') {
            // The input "a\x41" spans 7 characters but holds 2 bytes.
            text.length = i + 1;
            return text;
        }
        if (c != '\\') {
            text.bytes += c;
            ++i;
            continue;
        }
        if (i + 1 >= input.size())
            return std::nullopt;
        const char escaped = input[i + 1];
        if (escaped == '\\' || escaped == '"') {
            text.bytes += escaped;
            i += 2;
        } else if (const auto byte = escaped == 'x' ? ParseHex(input.substr(i + 2, 2), 2) : std::nullopt) {
            text.bytes += static_cast<char>(*byte);
            i += 4;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace vantrel::probe
