#pragma once

// The windows on displays of other densities. Their layouts are pixels at
// 96 pixels per inch, where the window font's line height is 13 pixels. A
// window laid out for another density first scales its window font's height
// by the density divided by 96; where the font's line height is then no
// longer 13 pixels, every position and size, the client area, the buttons'
// glyphs and the fonts of controls with a font of their own scale by the new
// line height divided by 13, each product rounded to the nearest integer.
// Each font height, once scaled, gets the substitute family that serves it
// (substitute_font.h). A window is laid out anew from the layout as stored,
// never from the pixels of an earlier density, so that moving a window back
// and forth between screens neither grows nor shrinks it.

#include "base/design_density.h"

class QWidget;

namespace vantrel {

// Qt scales windows by the display's density in its own way, which gives
// other pixels; before the application object exists, its density scaling is
// switched off so that the windows get the pixels above. A user who sets
// QT_ENABLE_HIGHDPI_SCALING chooses for themselves and is left alone. The
// user's QT_SCALE_FACTOR still multiplies the pixels above; a factor from
// QT_SCREEN_SCALE_FACTORS divides the density that the windows see by itself
// and then multiplies the pixels, so that density counts only once; QT_FONT_DPI
// sets the density that the windows see.
void LeaveDensityScalingToTheWindows();

// Once, right after the window's layout has been built with its fonts in
// whole pixels at 96 pixels per inch: keeps that layout as the design that
// every later density scales.
void KeepDesignLayout(QWidget& window);

// Lays the window out for dpi pixels per inch from its design, as if it had
// been built there, and tells whether anything changed: nothing does when it
// is laid out for that density already. The window keeps its place on the
// screen; a maximised or full-screen window keeps its size too. Labels keep
// the size stored for them (stored_layout.h sizes them to their text).
bool ScaleToDensity(QWidget& window, int dpi);

} // namespace vantrel
