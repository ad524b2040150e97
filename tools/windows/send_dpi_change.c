/* Sends WM_DPICHANGED to a running program's window, as Windows does when
 * the window moves onto a monitor of another density: the new density and
 * the rectangle Windows suggests, the window's own grown or shrunk by the
 * ratio of the densities about its top-left corner. Then waits a second and
 * prints the window's client area as "W x H".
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
    const UINT from = GetDpiForWindow(window);
    RECT frame;
    GetWindowRect(window, &frame);
    RECT suggested = frame;
    suggested.right = frame.left + MulDiv(frame.right - frame.left, dpi, (int)from);
    suggested.bottom = frame.top + MulDiv(frame.bottom - frame.top, dpi, (int)from);
    SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), (LPARAM)&suggested);
    Sleep(1000);
    RECT client;
    GetClientRect(window, &client);
    printf("%ld x %ld\n", client.right - client.left, client.bottom - client.top);
    return 0;
}
