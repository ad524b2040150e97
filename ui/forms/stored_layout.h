#pragma once

// What the platform's forms do with a stored layout beyond placing its
// controls: whole-pixel font heights, scaling to the display's density
// (layout_scaling.h), labels sized to their text and pictures
// loaded when their window first shows and named for screen readers by
// their hints, edit fields that hide their selection
// while their window is inactive (hidden_inactive_selection.h) and keep their
// caret still while they hold a long text (long_text_caret.h), and the fonts
// that stand in for the layout's window font (substitute_font.h).

class QWidget;

namespace vantrel {

// Program-wide, before any window is built: the layouts' window font at the
// primary screen's density becomes the font of everything that sets none. The controls of a scroll area's
// client are built before the client has its window and take this font
// meanwhile; were it another, they would lay out their texts in a font that
// is never shown, and load that font, before the main window could show.
void UseWindowFontByDefault();

// Once, right before the window's layout is built.
void PrepareForStoredLayout(QWidget& window);

// Once, right after the window's layout has been built. The window is laid
// out for the density of the screen it is on, and anew whenever it moves to
// a screen of another density or its screen's density changes.
void ApplyStoredLayout(QWidget& window);

// Lays the window out for dpi pixels per inch, as if it had been built
// there; nothing changes when it is laid out for that density already.
void LayOutForDensity(QWidget& window, int dpi);

} // namespace vantrel
