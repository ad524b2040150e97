/*
 * Turns the X server's create, map and damage notifications into WindowEvents. The constructor
 * subscribes on the root window; TakeEvent then drains the queue, attaches a damage object to new
 * children of the root and returns only maps and drawings. Drawing reports therefore depend on the
 * caller taking events promptly: until its creation event has been taken, a window has no damage
 * object.
 */
#include "window_watch.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xdamage.h>

#include <stdexcept>

namespace vantrel::bench {

namespace {

// A window may be destroyed between its creation event and the requests
// made about it; such errors are expected and change nothing.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

} // namespace

WindowWatch::WindowWatch()
{
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr)
        throw std::runtime_error("cannot open the X display named by DISPLAY");
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &damageErrorBase)) {
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // Xlib's default handler would end the process on a protocol error. The replacement holds for
    // the whole process, not just for display_.
    XSetErrorHandler(IgnoreError);
    root_ = DefaultRootWindow(display_);
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    // Waits until the server has handled the selection, so a window created after the constructor
    // returns is reported.
    XSync(display_, False);
}

WindowWatch::~WindowWatch() { XCloseDisplay(display_); }

std::string WindowWatch::DisplayName() const { return DisplayString(display_); }

int WindowWatch::Fd() const { return ConnectionNumber(display_); }

std::optional<WindowEvent> WindowWatch::TakeEvent()
{
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        const auto at = std::chrono::steady_clock::now();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root_) {
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
            // Sends the request now: while more events are queued, XPending does not flush.
            XFlush(display_);
        } else if (event.type == MapNotify && event.xmap.event == root_ && !event.xmap.override_redirect) {
            // Override-redirect windows are passed over here, though their drawing is still
            // reported below.
            return WindowEvent{WindowEvent::Kind::Mapped, event.xmap.window, at};
        } else if (event.type == damageEventBase_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            return WindowEvent{WindowEvent::Kind::Damaged, damage.drawable, at};
        }
    }
    return std::nullopt;
}

std::optional<pid_t> WindowWatch::OwnerOf(Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                                          &count, &remaining, &data);
    // Stays empty when the window is gone or lacks the property, as the status or the type then
    // fails the test.
    std::optional<pid_t> owner;
    // Xlib hands 32-bit properties over as longs.
    if (status == Success && type == XA_CARDINAL && format == 32 && count == 1)
        owner = static_cast<pid_t>(*reinterpret_cast<const long*>(data));
    if (data != nullptr)
        XFree(data);
    return owner;
}

} // namespace vantrel::bench
