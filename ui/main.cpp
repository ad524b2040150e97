// Vantrel: the program's entry, and the outline of its run: the application
// object is built while a start that fails is reported the platform's way;
// the start-up sets the title and creates the main window and the hidden
// About window; the message loop runs until the main window is closed.

#include <exception>
#include <optional>

#include "application.h"
#include "failed_start.h"

namespace {

// Qt is given the program name only, so it interprets no command-line argument.
int fixedArgc = 1;
char programName[] = "vantrel";
char* fixedArgv[] = {programName, nullptr};

} // namespace

// The arguments are not used (see fixedArgv), but the parameters are declared:
// on Windows, Qt's entry point calls main under another name with them.
int main(int, char*[])
{
    std::optional<vantrel::ApplicationBuildGuard> guard(std::in_place);
    vantrel::Application application(fixedArgc, fixedArgv);
    guard.reset();

    try {
        vantrel::StartUp(application);
    } catch (const std::exception& failure) {
        return vantrel::ReportFailedStartUp(failure);
    }
    return application.Run();
}
