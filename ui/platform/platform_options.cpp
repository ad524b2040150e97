/*
 * Splits a platform choice at ";", completes the entries that name the Windows platform and joins
 * them again, so alternatives keep their order and other platforms their exact text.
 */
#include "platform/platform_options.h"

#include <QList>

#include <algorithm>

namespace vantrel {

namespace {

constexpr char FontEngine[] = "fontengine=";
constexpr char DarkMode[] = "darkmode=";

bool IsSeparator(char character)
{
    return character == ':' || character == ',';
}

QByteArray WithOptions(const QByteArray& entry)
{
    // The name ends at the first separator, a ":" or a ",".
    const qsizetype end = std::find_if(entry.begin(), entry.end(), IsSeparator) - entry.begin();
    const QByteArray name = entry.left(end);
    if (name.trimmed().toLower() != "windows")
        return entry;
    // Without a separator, end is the entry's length and mid gives an empty array; removeAll drops
    // the empty piece that leaves, and those between doubled separators.
    QList<QByteArray> options = entry.mid(end + 1).replace(',', ':').split(':');
    options.removeAll(QByteArray());
    const auto given = [&options](const char* option) {
        return std::any_of(options.begin(), options.end(),
                           [option](const QByteArray& each) { return each.startsWith(option); });
    };
    if (!given(FontEngine))
        options << QByteArray(FontEngine) + "freetype";
    if (!given(DarkMode))
        options << QByteArray(DarkMode) + "2";
    // For example, "windows,darkmode=1" becomes "windows:darkmode=1:fontengine=freetype": the
    // user's value stays and only the absent option is appended.
    return name + ':' + options.join(':');
}

} // namespace

QByteArray WithWindowsPlatformOptions(const QByteArray& platforms)
{
    if (platforms.trimmed().isEmpty())
        return WithOptions("windows");
    QList<QByteArray> entries = platforms.split(';');
    for (QByteArray& entry : entries)
        entry = WithOptions(entry);
    return entries.join(';');
}

} // namespace vantrel
