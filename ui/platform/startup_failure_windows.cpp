#include "platform/startup_failure.h"

#include <cstdlib>
#include <cwchar>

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

namespace {

// The hook of the thread that builds the application object, while a
// QtStartupBoxBlocker lives.
HHOOK boxHook = nullptr;

// Refuses every dialog window (the class of message boxes) that is about to
// be created, so that Qt's message box never shows: MessageBoxW then returns
// at once and Qt goes on to its fatal message.
LRESULT CALLBACK RefuseDialogs(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        wchar_t className[16];
        const int length = GetClassNameW(reinterpret_cast<HWND>(wParam), className, 16);
        if (length == 6 && std::wcscmp(className, L"#32770") == 0)
            return 1;
    }
    return CallNextHookEx(boxHook, code, wParam, lParam);
}

void RemoveBoxHook()
{
    if (boxHook)
        UnhookWindowsHookEx(boxHook);
    boxHook = nullptr;
}

} // namespace

QtStartupBoxBlocker::QtStartupBoxBlocker()
{
    boxHook = SetWindowsHookExW(WH_CBT, RefuseDialogs, nullptr, GetCurrentThreadId());
}

QtStartupBoxBlocker::~QtStartupBoxBlocker()
{
    RemoveBoxHook();
}

// A Windows program has no console to write to, and Windows always has a
// desktop to show a box on: Qt's own message says what is missing (a
// platform plugin left out of the program's folder, for example). The hook
// that kept Qt's box away goes first, or it would refuse this one too.
void EndWithoutWindowSystem(const QString& qtMessage)
{
    RemoveBoxHook();
    const QString text = QStringLiteral("Vantrel cannot start:\n\n") + qtMessage;
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()), L"Vantrel", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    std::_Exit(1);
}

} // namespace vantrel
