#pragma once

// The density that a window is laid out for, and the platform's own reports
// of a change of it beyond what Qt's screens show. One file per platform:
// window_density_posix.cpp and window_density_windows.cpp.

#include <functional>

class QWidget;

namespace vantrel {

// The density, in pixels per inch, of the screen the window is on, as the
// platform tells it to this program.
int WindowDensity(const QWidget& window);

// Calls changed whenever the platform reports a new density for the window
// in a way of its own; a change of the window's screen, or of that screen's
// density, the caller follows through Qt. changed runs inside the platform's
// handling of the report and should only queue what it does.
void WatchPlatformDensity(QWidget& window, std::function<void()> changed);

} // namespace vantrel
