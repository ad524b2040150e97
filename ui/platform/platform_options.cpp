#include "platform/platform_options.h"

#include <QList>

#include <algorithm>

namespace vantrel {

namespace {

constexpr char FontEngine[] = "fontengine=";
constexpr char DarkMode[] = "darkmode=";

QByteArray WithOptions(const QByteArray& entry)
{
    const qsizetype colon = entry.indexOf(':');
    const QByteArray name = entry.left(colon < 0 ? entry.size() : colon);
    if (name.trimmed().toLower() != "windows")
        return entry;
    QList<QByteArray> options = colon < 0 ? QList<QByteArray>() : entry.mid(colon + 1).replace(',', ':').split(':');
    options.removeAll(QByteArray());
    const auto given = [&options](const char* option) {
        return std::any_of(options.begin(), options.end(),
                           [option](const QByteArray& each) { return each.startsWith(option); });
    };
    if (!given(FontEngine))
        options << QByteArray(FontEngine) + "freetype";
    if (!given(DarkMode))
        options << QByteArray(DarkMode) + "2";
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
