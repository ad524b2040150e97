/*
 * Sends the message to each visible top-level window on the screen in turn, waiting until that
 * window has handled it.
 */
#include "density_change.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <windows.h>

#include "platform/window_density.h"

void ChangeScreenDensity(QScreen& screen, int dpi)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->screen() != &screen)
            continue;
        const auto hwnd = reinterpret_cast<HWND>(window->winId());
        RECT frame;
        GetWindowRect(hwnd, &frame);
        const int from = vantrel::WindowDensity(*window);
        RECT suggested = frame;
        // MulDiv rounds to the nearest pixel: a frame 207 wide going from 96 to 120 dpi becomes
        // 259.
        suggested.right = frame.left + MulDiv(frame.right - frame.left, dpi, from);
        suggested.bottom = frame.top + MulDiv(frame.bottom - frame.top, dpi, from);
        SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }
}
