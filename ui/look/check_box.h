#pragma once

// A check box whose whole area toggles it, not only its box and caption text.

#include <QCheckBox>

class QApplication;

class TCheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    // Program-wide, before any window is built: the check boxes in the
    // application's colours, as the controls around them, from the start
    // and after every change of the scheme. A platform may give check boxes
    // a palette of their own: Qt's Windows theme gives them the accent colour
    // as their face under dark mode, and a class derived from the check box
    // takes that palette or another of the theme's by the order of a hash,
    // which changes from run to run.
    static void UseApplicationColours(QApplication& application);

protected:
    bool hitButton(const QPoint& pos) const override;
};
