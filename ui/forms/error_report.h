#pragma once

// The program's error report as the windows' handlers meet it. The layer
// runs every handler inside CallHandler, so that a failure never crosses
// Qt's frames but goes to the report; the application object is the report
// and shows the error box.

#include <QString>

#include <exception>
#include <utility>

class QKeyEvent;

namespace vantrel {

class ErrorReport {
public:
    ErrorReport(const ErrorReport&) = delete;
    ErrorReport& operator=(const ErrorReport&) = delete;

    // The program's one report; it must exist while any handler runs.
    static ErrorReport& Instance();

    // Shows the failure's message; the program then goes on.
    virtual void ReportError(const QString& message) = 0;

    // True, once, for the release of a key that went down while the error box
    // was up: that key belonged to the box, not to the window it returns to.
    virtual bool TakeKeyPressedDuringErrorBox(const QKeyEvent& release) = 0;

protected:
    // Becomes the program's report until it is destroyed.
    ErrorReport();
    ~ErrorReport();
};

// Runs an event handler at the edge where a window hands it an event.
template <class Handler>
void CallHandler(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& failure) {
        ErrorReport::Instance().ReportError(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        ErrorReport::Instance().ReportError(QStringLiteral("Unknown failure"));
    }
}

} // namespace vantrel
