#include "forms/density_follower.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/window_density.h"

namespace vantrel {

namespace {

class DensityFollower : public QObject {
public:
    DensityFollower(QWidget& window, std::function<void()> layOut)
        : QObject(&window), window_(window), layOut_(std::move(layOut))
    {
        window.installEventFilter(this);
        FollowScreen();
        WatchPlatformDensity(window, [this] { Queue(); });
    }

    // The window's screen is known for sure once it shows: Qt may still
    // place it on another screen than the one it was laid out for.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !screenChanged_) {
            screenChanged_ = connect(window_.windowHandle(), &QWindow::screenChanged, this, [this] {
                FollowScreen();
                Queue();
            });
            FollowScreen();
            Queue();
        }
        return false;
    }

private:
    void FollowScreen()
    {
        if (screen_ == window_.screen())
            return;
        disconnect(densityChanged_);
        screen_ = window_.screen();
        if (screen_)
            densityChanged_ = connect(screen_, &QScreen::logicalDotsPerInchChanged, this, [this] { Queue(); });
    }

    // After the events that come with the change: Qt's own resize of the
    // window is one of them, and the layout has the last word.
    void Queue()
    {
        if (queued_)
            return;
        queued_ = true;
        QTimer::singleShot(0, this, [this] {
            queued_ = false;
            layOut_();
        });
    }

    QWidget& window_;
    std::function<void()> layOut_;
    QPointer<QScreen> screen_;
    QMetaObject::Connection densityChanged_;
    QMetaObject::Connection screenChanged_;
    bool queued_ = false;
};

} // namespace

void FollowScreenDensity(QWidget& window, std::function<void()> layOut)
{
    new DensityFollower(window, std::move(layOut));
}

} // namespace vantrel
