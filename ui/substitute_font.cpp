#include "substitute_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QString>

namespace vantrel {

namespace {

bool HasBitmapFont()
{
    return QFontDatabase::families().contains(QString::fromLatin1(BitmapFontFamily));
}

} // namespace

void LoadSubstituteFonts()
{
    if (!HasBitmapFont())
        QFontDatabase::addApplicationFont(QString::fromLatin1(BitmapFontFile));
}

void UseSubstituteFamily(QFont& font, double devicePixelRatio)
{
    const bool bitmap =
        font.pixelSize() == BitmapFontPixels && !font.bold() && devicePixelRatio == 1.0 && HasBitmapFont();
    font.setFamily(QString::fromLatin1(bitmap ? BitmapFontFamily : ScalableFontFamily));
}

} // namespace vantrel
