#pragma once

// What the platform's forms do with a stored layout beyond placing its
// controls: whole-pixel font heights, scaling to the display's density
// (layout_scaling.h), labels sized to their text and pictures
// loaded when their window first shows, and a font that stands in for the
// layout's window font where that is missing.

class QWidget;

namespace vantrel {

// The family that takes the place of "MS Sans Serif": at a character height
// of 11 pixels its line height is 13 pixels, like the font the layouts were
// drawn with, so positions and sizes stay exact at 96 dpi.
inline constexpr const char* SubstituteFontFamily = "DejaVu Sans Condensed";

// Program-wide, before any window is built.
void UseSubstituteFonts();

// Program-wide, before any window is built: the layouts' window font becomes
// the font of everything that sets none. The controls of a scroll area's
// client are built before the client has its window and take this font
// meanwhile; were it another, they would lay out their texts in a font that
// is never shown, and load that font, before the main window could show.
void UseWindowFontByDefault();

// Once, right after the window's layout has been built.
void ApplyStoredLayout(QWidget& window);

} // namespace vantrel
