#pragma once

// The fonts that stand in for the layouts' window font, "MS Sans Serif",
// chosen by measuring the windows at 96, 120, 144 and 192 dpi. At 96 dpi the
// bitmap "MS Sans Serif" of the fonts-wine package serves the window font:
// its 13-pixel strike has the character height 11 and the line height 13 that
// the layouts were drawn for, and its widths fit every text. Qt reaches only
// that strike and draws it at no other size, and the font has no bold; every
// other size and every bold text takes Liberation Sans Narrow, whose line
// height follows the density (16, 20 and 25 pixels at 120, 144 and 192 dpi)
// and whose widths fit the texts there.

class QFont;

namespace vantrel {

inline constexpr const char* BitmapFontFamily = "MS Sans Serif";
inline constexpr const char* ScalableFontFamily = "Liberation Sans Narrow";
// Where fonts-wine installs the bitmap font; fontconfig does not list that folder.
inline constexpr const char* BitmapFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
// The character height of the bitmap font's one strike that Qt reaches.
inline constexpr int BitmapFontPixels = 11;

// Program-wide, before any font is used: makes the bitmap font known to Qt
// when fontconfig does not list it. Without the file everything takes the
// scalable font.
void LoadSubstituteFonts();

// Gives a font in whole pixels the family that serves its height and weight
// on a display that shows devicePixelRatio device pixels per pixel. Qt would
// draw the bitmap font's strike unscaled among scaled pixels, so it serves
// only where that ratio is 1.
void UseSubstituteFamily(QFont& font, double devicePixelRatio);

} // namespace vantrel
