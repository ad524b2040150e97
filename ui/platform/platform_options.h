#pragma once

// The options of Qt's platform plugin that the windows need. On Linux
// fontconfig and FreeType draw the fonts the program carries, as when the
// windows were measured, and Qt follows the desktop's colour scheme by itself.
// Qt's Windows platform would draw the fonts with GDI, which draws them
// otherwise and under Wine does not load the bitmap face at all, and it
// follows Windows' app mode (light or dark) in the title bars alone. With
// "fontengine=freetype" it draws them as on Linux; with "darkmode=2" it gives
// the windows the dark palette too while Windows' apps are dark.

#include <QByteArray>

namespace vantrel {

// Before the application object is built. On Windows: adds those options to
// the Windows platform wherever the user names it (QT_QPA_PLATFORM, or
// -platform among the arguments handed to Qt, as the test programs do), and
// names it with them where the user names no platform. On Linux: nothing.
// One file per platform: platform_options_posix.cpp and
// platform_options_windows.cpp.
void ChoosePlatformOptions(int argc, char** argv);

// A choice of platforms as Qt reads it ("name:option:option", alternatives
// separated by ";"), each entry of the Windows platform with the font engine
// and dark mode options added where the user gave none of their own. Qt 6.4
// separates the name and the options by ":" alone; a "," anywhere between
// them, as some of Qt's documentation writes it, becomes a ":". Empty: the
// Windows platform with both options.
QByteArray WithWindowsPlatformOptions(const QByteArray& platforms);

} // namespace vantrel
