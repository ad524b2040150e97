#include "probe_text.h"

namespace vantrel::probe {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string QuoteText(std::string_view bytes)
{
    std::string quoted;
    quoted.reserve(bytes.size() + 2);
    quoted += '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            quoted += '\\';
            quoted += c;
        } else if (byte >= 0x20 && byte <= 0x7E) {
            quoted += c;
        } else {
            quoted += "\\x";
            quoted += HexDigits[byte >> 4];
            quoted += HexDigits[byte & 0xF];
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
        } else if (escaped == 'x' && i + 3 < input.size() && HexValue(input[i + 2]) >= 0 &&
                   HexValue(input[i + 3]) >= 0) {
            text.bytes += static_cast<char>(HexValue(input[i + 2]) * 16 + HexValue(input[i + 3]));
            i += 4;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace vantrel::probe
