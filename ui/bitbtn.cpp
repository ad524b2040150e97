#include "bitbtn.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "resource_image.h"

namespace {

constexpr int GlyphSize = 18;

// A glyph resource holds the normal and the greyed image side by side; the
// colour of its bottom-left pixel is transparent.
QIcon GlyphIcon(const QString& resource)
{
    QImage strip = vantrel::ReadResourceImage(resource).convertToFormat(QImage::Format_ARGB32);
    if (strip.isNull())
        return {};
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, GlyphSize, GlyphSize)), QIcon::Normal);
    if (strip.width() >= 2 * GlyphSize)
        icon.addPixmap(QPixmap::fromImage(strip.copy(GlyphSize, 0, GlyphSize, GlyphSize)), QIcon::Disabled);
    return icon;
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent)
{
    setIconSize(QSize(GlyphSize, GlyphSize));
}

void TBitBtn::setKind(TBitBtnKind kind)
{
    kind_ = kind;
    disconnect(closeOnClick_);
    switch (kind) {
    case bkClose:
        setText(QStringLiteral("&Close"));
        setIcon(GlyphIcon(QStringLiteral(":/bbclose.bmp")));
        closeOnClick_ = connect(this, &QAbstractButton::clicked, this, [this] { window()->close(); });
        break;
    case bkHelp:
        setText(QStringLiteral("&Help"));
        setIcon(GlyphIcon(QStringLiteral(":/bbhelp.bmp")));
        break;
    case bkCustom:
        break;
    }
}
