#pragma once

// Watches the top-level windows of the X display named by DISPLAY: when one
// is mapped and when something is drawn into one. Without a window manager
// the program's windows are the root's children, so the root's
// SubstructureNotify shows them being created and mapped; a damage object
// made on creation, before anything can be drawn, reports every drawing.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace vantrel::bench {

struct WindowEvent {
    enum class Kind { Mapped, Damaged };
    Kind kind = Kind::Mapped;
    Window window = None;
    // When the event was taken from the connection.
    std::chrono::steady_clock::time_point at;
};

class WindowWatch {
public:
    // Throws std::runtime_error when the display cannot be opened or lacks
    // the DAMAGE extension.
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    std::string DisplayName() const;
    // Readable when events may be waiting.
    int Fd() const;
    // The next event of interest already received, without blocking.
    std::optional<WindowEvent> TakeEvent();
    // The process that says it owns the window (_NET_WM_PID), if it says so.
    std::optional<pid_t> OwnerOf(Window window);

private:
    Display* display_ = nullptr;
    Window root_ = None;
    int damageEventBase_ = 0;
    Atom pidAtom_ = None;
};

} // namespace vantrel::bench
