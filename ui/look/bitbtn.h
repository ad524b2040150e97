#pragma once

// A push button of a stock kind: the kind brings the caption, the glyph and,
// for the close kind, the action of closing the button's window. The glyph is
// 18 x 18 pixels at 96 dpi and scales with the layout; it stands left of the
// caption, 4 pixels apart at 96 dpi and scaled alike, the pair centred.

#include <QPushButton>

namespace vantrel {
struct Art;
}

class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(TBitBtnKind kind READ kind WRITE setKind)

public:
    enum TBitBtnKind { bkCustom, bkClose, bkHelp };
    Q_ENUM(TBitBtnKind)

    static constexpr int DesignGlyphSize = 18;
    static constexpr int DesignGlyphGap = 4;

    explicit TBitBtn(QWidget* parent = nullptr);

    TBitBtnKind kind() const { return kind_; }
    void setKind(TBitBtnKind kind);

    // The space between glyph and caption at the current glyph size.
    int GlyphGap() const;
    // The glyph as painted: the drawn bitmap at 96 dpi, the vector art
    // rendered at the glyph size elsewhere; on a dark face with a light rim
    // around it, which makes the pixmap larger by the rim on every side.
    QPixmap Glyph() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the painted glyph depends on besides the kind.
    struct GlyphKey {
        QSize size;
        qreal ratio = 0;
        bool enabled = false;
        QRgb face = 0;
        QRgb caption = 0;
        bool operator==(const GlyphKey&) const = default;
    };

    QPixmap DrawnGlyph() const;

    TBitBtnKind kind_ = bkCustom;
    const vantrel::Art* vectorGlyph_ = nullptr;
    QMetaObject::Connection closeOnClick_;
    mutable GlyphKey glyphKey_;
    mutable QPixmap glyph_;
};
