#include "platform/window_density.h"

#include <QWidget>

namespace vantrel {

// X11, Wayland and the offscreen platform give each screen its density, and
// Qt reports every change of it.
int WindowDensity(const QWidget& window)
{
    return window.logicalDpiY();
}

void WatchPlatformDensity(QWidget&, std::function<void()>) {}

} // namespace vantrel
