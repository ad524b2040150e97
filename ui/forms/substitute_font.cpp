#include "forms/substitute_font.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QString>

// The fonts live in the static UI library, so their registration must be
// pulled in explicitly; the macro only works outside a namespace.
static void RegisterFontResources()
{
    Q_INIT_RESOURCE(fonts);
}

namespace vantrel {

namespace {

struct CarriedFace {
    const char* resource;
    bool loaded = false;
};

CarriedFace& Face(bool bitmap, bool bold)
{
    static CarriedFace faces[] = {{":/fonts/VantrelBitmapSans.ttf"},
                                  {":/fonts/VantrelSansNarrow-Regular.ttf"},
                                  {":/fonts/VantrelSansNarrow-Bold.ttf"}};
    return faces[bitmap ? 0 : bold ? 2 : 1];
}

// Each face is made known to Qt when a window first asks for it (at 96 dpi
// the regular scalable face is never needed). The resources are stored
// uncompressed, so Qt uses the font's bytes in place, without a copy.
void EnsureLoaded(CarriedFace& face)
{
    if (face.loaded)
        return;
    face.loaded = true;
    RegisterFontResources();
    const QByteArray data = QResource(QString::fromLatin1(face.resource)).uncompressedData();
    if (QFontDatabase::addApplicationFontFromData(data) == -1)
        qWarning("vantrel: the font %s could not be loaded", face.resource);
}

} // namespace

const char* CarriedFontFile(const QFont& font)
{
    return Face(font.family() == QLatin1String(BitmapFontFamily), font.bold()).resource;
}

void UseSubstituteFamily(QFont& font, double devicePixelRatio)
{
    const bool bitmap = font.pixelSize() == BitmapFontPixels && !font.bold() && devicePixelRatio == 1.0;
    EnsureLoaded(Face(bitmap, font.bold()));
    // Registering a face empties Qt's cache of loaded fonts, and the next
    // text measured in a face loaded before loads it again. Both layouts
    // have bold labels, so their face comes with the first one, before any
    // text is measured.
    EnsureLoaded(Face(false, true));
    font.setFamily(QString::fromLatin1(bitmap ? BitmapFontFamily : ScalableFontFamily));
}

} // namespace vantrel
