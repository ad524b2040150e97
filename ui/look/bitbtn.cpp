#include "look/bitbtn.h"

#include <algorithm>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "pictures/indexed_image.h"
#include "pictures/vector_art.h"
#include "glyph_bitmaps.h"
#include "glyphs.h"

namespace {

// A glyph image holds the normal and the greyed glyph side by side.
QIcon GlyphIcon(const vantrel::IndexedImage& glyphs)
{
    const QImage strip = vantrel::ToImage(glyphs);
    constexpr int size = TBitBtn::DesignGlyphSize;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(strip.copy(0, 0, size, size)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(strip.copy(size, 0, size, size)), QIcon::Disabled);
    return icon;
}

// A dark face: the button's caption is lighter than its face.
bool IsDarkFace(const QPalette& palette)
{
    return palette.color(QPalette::Button).lightnessF() < palette.color(QPalette::ButtonText).lightnessF();
}

// The glyphs' outlines are black and navy, which vanish on a dark face; there
// a rim of the caption's colour, width device pixels wide, sets the glyph off.
// The rim lies outside the glyph's square, which grows by it on every side.
QPixmap WithRim(const QPixmap& glyph, const QColor& rim, int width)
{
    // Composed in device pixels: an image of another ratio would be drawn
    // at its own size in logical pixels.
    QImage shape = glyph.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(1.0);
    QImage silhouette = shape;
    {
        QPainter painter(&silhouette);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(silhouette.rect(), rim);
    }
    QImage result(shape.size() + QSize(2 * width, 2 * width), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        for (int y = 0; y <= 2 * width; ++y) {
            for (int x = 0; x <= 2 * width; ++x)
                painter.drawImage(x, y, silhouette);
        }
        painter.drawImage(width, width, shape);
    }
    QPixmap framed = QPixmap::fromImage(result);
    framed.setDevicePixelRatio(glyph.devicePixelRatio());
    return framed;
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent)
{
    setIconSize(QSize(DesignGlyphSize, DesignGlyphSize));
}

void TBitBtn::setKind(TBitBtnKind kind)
{
    kind_ = kind;
    glyphKey_ = {};
    disconnect(closeOnClick_);
    switch (kind) {
    case bkClose:
        setText(QStringLiteral("&Close"));
        setIcon(GlyphIcon(vantrel::CloseGlyphBitmap));
        vectorGlyph_ = &vantrel::CloseGlyph;
        closeOnClick_ = connect(this, &QAbstractButton::clicked, this, [this] { window()->close(); });
        break;
    case bkHelp:
        setText(QStringLiteral("&Help"));
        setIcon(GlyphIcon(vantrel::HelpGlyphBitmap));
        vectorGlyph_ = &vantrel::HelpGlyph;
        break;
    case bkCustom:
        vectorGlyph_ = nullptr;
        break;
    }
}

int TBitBtn::GlyphGap() const
{
    return (DesignGlyphGap * iconSize().width() + DesignGlyphSize / 2) / DesignGlyphSize;
}

QPixmap TBitBtn::Glyph() const
{
    // Drawn anew only when what it depends on changes, not at every paint.
    const GlyphKey key{iconSize(), devicePixelRatioF(), isEnabled(), palette().color(QPalette::Button).rgba(),
                       palette().color(QPalette::ButtonText).rgba()};
    if (key == glyphKey_)
        return glyph_;
    glyphKey_ = key;
    glyph_ = DrawnGlyph();
    if (!glyph_.isNull() && IsDarkFace(palette())) {
        // One pixel at 96 dpi, scaled like the glyph.
        const int rim = std::max(1, qRound(glyph_.width() / static_cast<double>(DesignGlyphSize)));
        glyph_ = WithRim(glyph_, palette().color(QPalette::ButtonText), rim);
    }
    return glyph_;
}

QPixmap TBitBtn::DrawnGlyph() const
{
    if (icon().isNull() || !vectorGlyph_)
        return {};
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const qreal ratio = devicePixelRatioF();
    if (iconSize() == QSize(DesignGlyphSize, DesignGlyphSize) && ratio == 1.0)
        return icon().pixmap(iconSize(), 1.0, mode);
    // The glyph keeps its colours on every scheme (a dark face gets the rim).
    QPixmap glyph = QPixmap::fromImage(
        vantrel::RenderArt(*vectorGlyph_, (QSizeF(iconSize()) * ratio).toSize(), ratio, vantrel::ArtColours{}));
    if (mode == QIcon::Disabled) {
        QStyleOption option;
        option.initFrom(this);
        glyph = style()->generatedIconPixmap(QIcon::Disabled, glyph, &option);
    }
    return glyph;
}

// The button's face and focus frame from the style; glyph and caption placed
// here, since the style puts a fixed space between them.
void TBitBtn::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    const QPixmap glyph = Glyph();
    const QSize glyphSize = glyph.isNull() ? QSize() : iconSize();
    const int gap = glyph.isNull() ? 0 : GlyphGap();
    const int captionWidth = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    QRect area = rect();
    if (isDown() || isChecked())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const int left = area.x() + (area.width() - (glyphSize.width() + gap + captionWidth)) / 2;
    if (!glyph.isNull()) {
        // A rim stands out of the glyph's square by the same on every side,
        // a whole number of device pixels.
        const QSizeF rim = (glyph.deviceIndependentSize() - QSizeF(glyphSize)) / 2;
        const int top = area.y() + (area.height() - glyphSize.height()) / 2;
        painter.drawPixmap(QPointF(left - rim.width(), top - rim.height()), glyph);
    }
    const QRect caption(left + glyphSize.width() + gap, area.y(), captionWidth, area.height());
    style()->drawItemText(&painter, caption, flags, palette(), isEnabled(), text(), QPalette::ButtonText);
}
