#pragma once

// What Windows makes of a window's frame, for the tests of the windows'
// frames: the parts its styles give it, its window menu, its caption icon.

#include <QStringList>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>

#include <initializer_list>
#include <utility>

// What Windows makes of a window's frame: the parts its styles give it.
inline QStringList FrameParts(HWND window)
{
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    QStringList parts;
    const std::initializer_list<std::pair<bool, const char*>> all = {
        {(style & WS_CAPTION) == WS_CAPTION, "caption"},
        {style & WS_SYSMENU, "window menu"},
        {style & WS_THICKFRAME, "sizing border"},
        {style & WS_MINIMIZEBOX, "minimise box"},
        {style & WS_MAXIMIZEBOX, "maximise box"},
        {extended & WS_EX_DLGMODALFRAME, "dialog frame"},
    };
    for (const auto& [present, part] : all) {
        if (present)
            parts << QString::fromLatin1(part);
    }
    return parts;
}

// The window menu's items, a separator as "-".
inline QStringList WindowMenu(HWND window)
{
    const std::initializer_list<std::pair<UINT, const char*>> names = {
        {SC_RESTORE, "Restore"},   {SC_MOVE, "Move"},         {SC_SIZE, "Size"},
        {SC_MINIMIZE, "Minimise"}, {SC_MAXIMIZE, "Maximise"}, {SC_CLOSE, "Close"},
    };
    HMENU menu = GetSystemMenu(window, FALSE);
    QStringList items;
    for (int position = 0; menu && position < GetMenuItemCount(menu); ++position) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_FTYPE | MIIM_ID;
        GetMenuItemInfoW(menu, UINT(position), TRUE, &item);
        QString name = item.fType & MFT_SEPARATOR ? QStringLiteral("-") : QString::number(item.wID, 16);
        for (const auto& [command, commandName] : names) {
            if (!(item.fType & MFT_SEPARATOR) && item.wID == command)
                name = QString::fromLatin1(commandName);
        }
        items << name;
    }
    return items;
}

inline bool HasCaptionIcon(HWND window)
{
    return SendMessageW(window, WM_GETICON, ICON_SMALL, 0) != 0 || SendMessageW(window, WM_GETICON, ICON_BIG, 0) != 0;
}

// All of it at once, as a modal window's frame is read while it shows.
struct Frame {
    QStringList parts;
    QStringList menu;
    bool captionIcon = true;
};

inline Frame FrameOf(const QWidget& window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    return {FrameParts(handle), WindowMenu(handle), HasCaptionIcon(handle)};
}

#endif
