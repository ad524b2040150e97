/* Sends WM_DPICHANGED to a running program's window, as Windows does when
 * the window moves onto a monitor of another density: the new density and
 * the rectangle Windows suggests, the window's own grown or shrunk by the
 * ratio of the densities about its top-left corner. The message's rectangle
 * is a pointer that the window's process reads, which the system does not
 * carry across processes for this message: it is written into that process.
 * Then waits a second and prints the window's client area as "W x H".
 *
 * Usage: send-dpi-change.exe TITLE DPI   (exit code 1: no such window) */

#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: send-dpi-change.exe TITLE DPI\n");
        return 2;
    }
    const int dpi = atoi(argv[2]);
    HWND window = FindWindowA(NULL, argv[1]);
    if (!window || dpi <= 0) {
        fprintf(stderr, "send-dpi-change: no window \"%s\" or no density \"%s\"\n", argv[1], argv[2]);
        return 1;
    }
    UINT from = GetDpiForWindow(window);
    if (from == 0) {
        HDC screen = GetDC(NULL);
        from = (UINT)GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(NULL, screen);
    }
    RECT frame;
    GetWindowRect(window, &frame);
    RECT suggested = frame;
    suggested.right = frame.left + MulDiv(frame.right - frame.left, dpi, (int)from);
    suggested.bottom = frame.top + MulDiv(frame.bottom - frame.top, dpi, (int)from);
    fprintf(stderr, "send-dpi-change: %u to %d dpi, frame %ld,%ld %ldx%ld, suggested %ldx%ld\n", from, dpi, frame.left,
            frame.top, frame.right - frame.left, frame.bottom - frame.top, suggested.right - suggested.left,
            suggested.bottom - suggested.top);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    void* remote = process ? VirtualAllocEx(process, NULL, sizeof suggested, MEM_COMMIT, PAGE_READWRITE) : NULL;
    if (!remote || !WriteProcessMemory(process, remote, &suggested, sizeof suggested, NULL)) {
        fprintf(stderr, "send-dpi-change: cannot write into the window's process\n");
        return 1;
    }
    SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), (LPARAM)remote);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    Sleep(1000);
    RECT client;
    GetClientRect(window, &client);
    printf("%ld x %ld\n", client.right - client.left, client.bottom - client.top);
    return 0;
}
