#pragma once

// Which engine draws the fonts the program carries. On Linux fontconfig and
// FreeType draw them, where the windows were measured. Windows' own engine
// (GDI) would draw them otherwise, and Wine's cannot load the bitmap face at
// all; Qt's Windows platform can draw with FreeType too, as on Linux.

namespace vantrel {

// Before the application object is built: on Windows, makes FreeType the
// font engine of the Windows platform unless the user chose a platform
// (QT_QPA_PLATFORM); on Linux, nothing. One file per platform:
// font_engine_posix.cpp and font_engine_windows.cpp.
void DrawCarriedFontsWithFreeType();

} // namespace vantrel
