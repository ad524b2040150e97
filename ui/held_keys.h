#pragma once

// Which keys are down, followed from the key events themselves: a press of a
// key that is already down is that key's auto-repeat, whether or not the
// window system marks it so (with detectable auto-repeat an X server sends
// repeated presses alone, and Qt leaves them unmarked).

#include <set>

class QKeyEvent;

namespace vantrel {

// A key's identity across its press and release: the hardware scan code
// where there is one, else Qt's key code.
int KeyIdentity(const QKeyEvent& event);

class HeldKeys {
public:
    // True for the first press of a key since it went down.
    bool Press(int key);
    // True for a real release, false for one the window system marks as an
    // auto-repeat.
    bool Release(int key, bool autoRepeat);
    // Forgets every key: releases that happen while the program is inactive
    // never reach it.
    void Clear();

private:
    std::set<int> down_;
};

} // namespace vantrel
