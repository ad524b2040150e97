#pragma once

// What differs between platforms when the program fails to start: how the
// module of the failing code is named, and where the report goes when Qt
// cannot start its window system. One file per platform:
// startup_failure_posix.cpp and startup_failure_windows.cpp.

#include <QString>
#include <QtGlobal>

namespace vantrel {

struct CodeLocation {
    QString module; // the file name of the executable or library, without folder
    quintptr offset = 0; // from the start of that module
};

CodeLocation LocateCode(const void* code);

// While one lives, around the building of the application object, a start
// that fails is reported once, by EndWithoutWindowSystem: on Windows Qt shows
// a box of its own before its fatal message, and none may show; elsewhere
// there is nothing to hold back.
class QtStartupBoxBlocker {
public:
    QtStartupBoxBlocker();
    ~QtStartupBoxBlocker();
    QtStartupBoxBlocker(const QtStartupBoxBlocker&) = delete;
    QtStartupBoxBlocker& operator=(const QtStartupBoxBlocker&) = delete;
};

// Reports that the window system could not be started (Qt's message says why)
// and ends the program with exit code 1.
[[noreturn]] void EndWithoutWindowSystem(const QString& qtMessage);

} // namespace vantrel
