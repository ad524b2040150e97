#include "platform/key_repeat.h"

#include <QGuiApplication>

// The X headers define names such as KeyPress and None as macros: they come
// after every Qt header.
#include <X11/XKBlib.h>

namespace vantrel {

namespace {

Display* ProgramDisplay()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

} // namespace

void UseDetectableAutoRepeat()
{
    Display* display = ProgramDisplay();
    if (!display)
        return;
    // Qt's connection to the server is this display's: the setting, kept
    // per client by the server, applies to the events Qt reads.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
}

bool DetectableAutoRepeatIsOn()
{
    Display* display = ProgramDisplay();
    Bool supported = False;
    return display && XkbGetDetectableAutoRepeat(display, &supported) && supported;
}

} // namespace vantrel
