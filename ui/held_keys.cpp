/*
 * Tells first presses from repeats by keeping a set of the keys held down.
 */
#include "held_keys.h"

#include <QKeyEvent>

namespace vantrel {

int KeyIdentity(const QKeyEvent& event)
{
    return event.nativeScanCode() != 0 ? static_cast<int>(event.nativeScanCode()) : event.key();
}

bool HeldKeys::Press(int key)
{
    return down_.insert(key).second;
}

bool HeldKeys::Release(int key, bool autoRepeat)
{
    // The key stays in the set, so the repeated press that follows returns false.
    if (autoRepeat)
        return false;
    down_.erase(key);
    return true;
}

void HeldKeys::Clear()
{
    down_.clear();
}

} // namespace vantrel
