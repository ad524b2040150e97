#pragma once

// Contrast between colours as the usual accessibility rules measure it:
// from 1:1 (the same colour) to 21:1 (black on white); text wants 4.5:1,
// the edges of controls and the lines of pictures 3:1.

#include <QColor>

namespace vantrel {

double ContrastRatio(const QColor& a, const QColor& b);

// The colour share of the way from from to to, channel by channel.
QColor MixColour(const QColor& from, const QColor& to, double share);

} // namespace vantrel
