#pragma once

// A start that fails, reported once and the platform's way, from here:
// - while the application object is built, Qt's messages are held back, and
//   when Qt cannot start a window system its fatal message ends the program
//   with exit code 1 through the platform's report (platform/startup_failure.h:
//   a box on Windows, a line on the error output elsewhere);
// - a failure that escapes the start-up itself (the title, the main window,
//   the About window) is shown in the last-chance box, and the program ends
//   with exit code 1.

#include <QString>
#include <QtGlobal>

#include <exception>
#include <optional>

#include "platform/startup_failure.h"

namespace vantrel {

// Lives around the building of the application object: holds Qt's messages
// back and keeps Qt's own start-up box away; when it ends, Qt's message
// handler is back and the held messages go out in their order.
class ApplicationBuildGuard {
public:
    ApplicationBuildGuard();
    ~ApplicationBuildGuard();
    ApplicationBuildGuard(const ApplicationBuildGuard&) = delete;
    ApplicationBuildGuard& operator=(const ApplicationBuildGuard&) = delete;

private:
    QtMessageHandler qtHandler_;
    std::optional<QtStartupBoxBlocker> blocker_;
};

// The text of the last-chance box: the failure's kind, the module and the
// offset of the start-up code within it, and the failure's message.
QString LastChanceText(const QString& kind, const QString& module, quintptr address, const QString& message);

// Shows the last-chance box for a failure that escaped the start-up and
// returns the program's exit code, 1.
int ReportFailedStartUp(const std::exception& failure);

} // namespace vantrel
