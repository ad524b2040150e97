#include "look/check_box.h"

#include <QApplication>
#include <QEvent>

namespace {

// Qt looks a widget's class up among the palettes of classes first by its
// own name: this one names the application's palette. Setting the
// application's palette drops every class's, and a change of the scheme
// sets it: each time it is named again.
class ApplicationColours : public QObject {
public:
    explicit ApplicationColours(QApplication& application) : QObject(&application)
    {
        Name();
        application.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::ApplicationPaletteChange && !naming_)
            Name();
        return false;
    }

private:
    void Name()
    {
        naming_ = true;
        QApplication::setPalette(QApplication::palette(), TCheckBox::staticMetaObject.className());
        naming_ = false;
    }

    bool naming_ = false;
};

} // namespace

void TCheckBox::UseApplicationColours(QApplication& application)
{
    new ApplicationColours(application);
}

bool TCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
