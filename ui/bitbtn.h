#pragma once

// A push button of a stock kind: the kind brings the caption, the 18 x 18
// glyph and, for the close kind, the action of closing the button's window.

#include <QPushButton>

class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(TBitBtnKind kind READ kind WRITE setKind)

public:
    enum TBitBtnKind { bkCustom, bkClose, bkHelp };
    Q_ENUM(TBitBtnKind)

    explicit TBitBtn(QWidget* parent = nullptr);

    TBitBtnKind kind() const { return kind_; }
    void setKind(TBitBtnKind kind);

private:
    TBitBtnKind kind_ = bkCustom;
    QMetaObject::Connection closeOnClick_;
};
