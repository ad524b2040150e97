#include "platform/key_repeat.h"

namespace vantrel {

// Windows repeats a held key as presses alone, each marked as a repeat, and
// sends one release when the key comes up: there is nothing to ask for.
void UseDetectableAutoRepeat()
{
}

bool DetectableAutoRepeatIsOn()
{
    return false;
}

} // namespace vantrel
