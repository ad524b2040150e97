/*
 * Announces a text when its window is activated, through an event filter that the window owns as
 * its child. A flag limits this to one announcement per showing: activation sets it and hiding the
 * window clears it.
 */
#include "forms/spoken_opening.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "platform/announcement.h"

namespace vantrel {

namespace {

class SpokenOpening : public QObject {
public:
    SpokenOpening(QWidget& window, const QString& text) : QObject(&window), window_(window), text_(text)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            spoken_ = false;
        if (event->type() != QEvent::WindowActivate || spoken_)
            return false;
        // Set before the timer fires, so that a second activation in between queues no second
        // announcement.
        spoken_ = true;
        // Sent once the activation and the focus it brings have gone out.
        QTimer::singleShot(0, this, [this] { Announce(window_, text_); });
        return false;
    }

private:
    QWidget& window_;
    const QString text_;
    bool spoken_ = false;
};

} // namespace

void SpeakWhenOpened(QWidget& window, const QString& text)
{
    new SpokenOpening(window, text);
}

} // namespace vantrel
