#include "platform/startup_failure.h"

#include <cstdlib>

#include <windows.h>

namespace vantrel {

CodeLocation LocateCode(const void* code)
{
    CodeLocation location{QStringLiteral("vantrel.exe")};
    HMODULE module = nullptr;
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCWSTR>(code), &module)) {
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
        if (length > 0 && length < MAX_PATH)
            location.module = QString::fromWCharArray(path, static_cast<qsizetype>(length)).section(QLatin1Char('\\'), -1);
        location.offset = reinterpret_cast<quintptr>(code) - reinterpret_cast<quintptr>(module);
    }
    return location;
}

// A Windows program has no console to write to, and Windows always has a
// desktop to show a box on: Qt's own message says what is missing (a
// platform plugin left out of the program's folder, for example).
void EndWithoutWindowSystem(const QString& qtMessage)
{
    const QString text = QStringLiteral("Vantrel cannot start:\n\n") + qtMessage;
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()), L"Vantrel", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    std::_Exit(1);
}

} // namespace vantrel
