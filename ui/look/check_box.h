#pragma once

// A check box whose whole area toggles it, not only its box and caption text.

#include <QCheckBox>

class TCheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override;
};
