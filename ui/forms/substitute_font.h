#pragma once

// The fonts that stand in for the layouts' window font, "MS Sans Serif",
// chosen by measuring the windows at 96, 120, 144 and 192 dpi. At 96 dpi
// Wine's bitmap "MS Sans Serif" serves the window font: its 13-pixel strike
// has the character height 11 and the line height 13 that the layouts were
// drawn for, and its widths fit every text. Qt reaches only that strike and
// draws it at no other size, and the font has no bold; every other size and
// every bold text takes Liberation Sans Narrow, whose line height follows the
// density (16, 20 and 25 pixels at 120, 144 and 192 dpi) and whose widths fit
// the texts there.
//
// The program carries exactly the font files it was measured with
// (resources/fonts), under family names of their own: a system font of the
// same family and style would take precedence over a font the program
// registers, and systems have other versions of both (Debian 13, Windows).

class QFont;

namespace vantrel {

inline constexpr const char* BitmapFontFamily = "Vantrel Bitmap Sans";
inline constexpr const char* ScalableFontFamily = "Vantrel Sans Narrow";
// The character height of the bitmap font's one strike that Qt reaches.
inline constexpr int BitmapFontPixels = 11;

// The resource path of the carried file whose face serves a font of one of
// the two families above, by its family and weight; for the tests, which
// check that Qt draws the windows' fonts from the carried files.
const char* CarriedFontFile(const QFont& font);

// Gives a font in whole pixels the family that serves its height and weight
// on a display that shows devicePixelRatio device pixels per pixel, and
// makes the carried file of that face known to Qt the first time it is
// needed. Qt would draw the bitmap font's strike unscaled among scaled
// pixels, so it serves only where that ratio is 1.
void UseSubstituteFamily(QFont& font, double devicePixelRatio);

} // namespace vantrel
