#include "platform/window_density.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>

#include <windows.h>

namespace vantrel {

namespace {

// Windows names a window's new density in WM_DPICHANGED, when the window
// moves onto a monitor of another density or the user changes its monitor's
// scale. Qt, with its own scaling off, then only resizes the window by the
// ratio of the densities and moves it to the screen of its new monitor; that
// screen's density in Qt need not follow (Wine keeps one for all monitors).
// The density the message names holds for the screen that the window is on
// once Qt has handled the message, and for every window shown there later.
class DpiChanges : public QAbstractNativeEventFilter {
public:
    static DpiChanges& Instance()
    {
        static DpiChanges* changes = [] {
            auto* created = new DpiChanges;
            QCoreApplication::instance()->installNativeEventFilter(created);
            return created;
        }();
        return *changes;
    }

    void Watch(QWidget& window, std::function<void()> changed)
    {
        watched_.insert(&window, std::move(changed));
        QObject::connect(&window, &QObject::destroyed, [this, &window] {
            watched_.remove(&window);
            pending_.remove(&window);
        });
    }

    int Density(const QWidget& window)
    {
        QScreen* screen = window.screen();
        if (const auto pending = pending_.find(&window); pending != pending_.end()) {
            if (!screens_.contains(screen))
                QObject::connect(screen, &QObject::destroyed, [this, screen] { screens_.remove(screen); });
            screens_.insert(screen, pending.value());
            pending_.erase(pending);
        }
        return screens_.value(screen, window.logicalDpiY());
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        if (type != "windows_generic_MSG" || msg->message != WM_DPICHANGED)
            return false;
        QWidget* window = QWidget::find(reinterpret_cast<WId>(msg->hwnd));
        if (const auto watched = watched_.find(window); watched != watched_.end()) {
            pending_.insert(window, HIWORD(msg->wParam));
            watched.value()();
        }
        // Qt moves and resizes the window as Windows suggests.
        return false;
    }

private:
    QHash<const QWidget*, std::function<void()>> watched_;
    QHash<const QWidget*, int> pending_;
    QHash<const QScreen*, int> screens_;
};

} // namespace

int WindowDensity(const QWidget& window)
{
    return DpiChanges::Instance().Density(window);
}

void WatchPlatformDensity(QWidget& window, std::function<void()> changed)
{
    DpiChanges::Instance().Watch(window, std::move(changed));
}

} // namespace vantrel
