#pragma once

// Key auto-repeat that does not depend on how soon the program reads its
// events.
//
// X11 servers repeat a held key by default as a release and a press with the
// same time stamp; Qt tells such a release from a real one by looking for
// that press among the events it has already read, which fails whenever the
// program is slow to read them. With XKB's detectable auto-repeat the server
// itself sends no release until the key really comes up, only repeated
// presses. On Wayland the client makes the repeats itself and marks each one
// as it makes it, so no look-ahead is involved there; Windows sends repeated
// presses, each marked, and one release when the key comes up.

namespace vantrel {

// On X11, asks the server for detectable auto-repeat on the program's own
// connection; on every other window system there is nothing to ask. A server
// without XKB refuses, and the program keeps Qt's look-ahead, which holds
// while it reads its events in time. One file per platform:
// key_repeat_x11.cpp (X11 and Wayland) and key_repeat_windows.cpp.
void UseDetectableAutoRepeat();

// Whether the program's connection has detectable auto-repeat now; false on
// every window system other than X11. For the tests, which check that the
// server granted it.
bool DetectableAutoRepeatIsOn();

} // namespace vantrel
