#include "look/check_box.h"

#include <QApplication>
#include <QEvent>

namespace {

// Qt looks for a widget's palette among those of classes under the widget's
// own class name first: under this one it finds the application's palette.
// Setting the application's palette drops those of all classes, and a change
// of the scheme sets it: each time, this one is set again.
class CheckBoxColours : public QObject {
public:
    explicit CheckBoxColours(QApplication& application) : QObject(&application)
    {
        Set();
        application.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::ApplicationPaletteChange && !setting_)
            Set();
        return false;
    }

private:
    void Set()
    {
        setting_ = true;
        QApplication::setPalette(QApplication::palette(), TCheckBox::staticMetaObject.className());
        setting_ = false;
    }

    bool setting_ = false;
};

} // namespace

void TCheckBox::UseApplicationColours(QApplication& application)
{
    new CheckBoxColours(application);
}

bool TCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
