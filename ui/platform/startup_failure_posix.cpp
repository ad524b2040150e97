#include "platform/startup_failure.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace vantrel {

CodeLocation LocateCode(const void* code)
{
    CodeLocation location{QStringLiteral("vantrel")};
    Dl_info info{};
    if (dladdr(code, &info) != 0) {
        if (info.dli_fname && *info.dli_fname)
            location.module = QString::fromLocal8Bit(info.dli_fname).section(QLatin1Char('/'), -1);
        location.offset = reinterpret_cast<quintptr>(code) - reinterpret_cast<quintptr>(info.dli_fbase);
    }
    return location;
}

QtStartupBoxBlocker::QtStartupBoxBlocker() = default;
QtStartupBoxBlocker::~QtStartupBoxBlocker() = default;

// Without a display there is nowhere to show a box: one line on the error
// output, whatever Qt said.
void EndWithoutWindowSystem(const QString&)
{
    std::fputs("vantrel: cannot open a display: no window system is available\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace vantrel
