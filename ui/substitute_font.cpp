#include "substitute_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QString>

namespace vantrel {

namespace {

// Loads the bitmap font where fontconfig does not list it, once; every later
// call gives the same answer without asking the font database again.
bool HasBitmapFont()
{
    static const bool available = [] {
        if (QFontDatabase::families().contains(QString::fromLatin1(BitmapFontFamily)))
            return true;
        return QFontDatabase::addApplicationFont(QString::fromLatin1(BitmapFontFile)) != -1;
    }();
    return available;
}

} // namespace

void LoadSubstituteFonts()
{
    HasBitmapFont();
}

void UseSubstituteFamily(QFont& font, double devicePixelRatio)
{
    const bool bitmap =
        font.pixelSize() == BitmapFontPixels && !font.bold() && devicePixelRatio == 1.0 && HasBitmapFont();
    font.setFamily(QString::fromLatin1(bitmap ? BitmapFontFamily : ScalableFontFamily));
}

} // namespace vantrel
