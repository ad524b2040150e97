#include "platform/platform_options.h"

#include <QtGlobal>

#include <cstring>

namespace vantrel {

void ChoosePlatformOptions(int argc, char** argv)
{
    // Qt reads -platform before QT_QPA_PLATFORM; the argument lives as long
    // as the program, as Qt keeps argv.
    static QByteArray argument;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            argument = WithWindowsPlatformOptions(argv[i + 1]);
            argv[i + 1] = argument.data();
            return;
        }
    }
    qputenv("QT_QPA_PLATFORM", WithWindowsPlatformOptions(qgetenv("QT_QPA_PLATFORM")));
}

} // namespace vantrel
