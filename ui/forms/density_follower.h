#pragma once

// Windows that follow the density of their screen: moved to a screen of
// another density, or with their screen's density changed while they show,
// they are laid out anew, after the platform has handled the change itself
// (on Windows Qt first resizes the window by the ratio of the densities).

#include <functional>

class QWidget;

namespace vantrel {

// Runs layOut once after each change of the window's screen or of that
// screen's density, however many of them come at once.
void FollowScreenDensity(QWidget& window, std::function<void()> layOut);

} // namespace vantrel
