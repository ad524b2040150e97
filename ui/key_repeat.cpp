#include "key_repeat.h"

#include <QGuiApplication>

// The X headers define names such as KeyPress and None as macros: they come
// after every Qt header.
#include <X11/XKBlib.h>

namespace vantrel {

bool UseDetectableAutoRepeat()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    // Qt's connection to the server is this display's: the setting, kept
    // per client by the server, applies to the events Qt reads.
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
}

} // namespace vantrel
