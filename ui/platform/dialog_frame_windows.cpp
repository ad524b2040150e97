#include "platform/dialog_frame.h"

#include <QDialog>
#include <QEvent>

#include <windows.h>

namespace vantrel {

namespace {

bool IsSeparator(HMENU menu, int position)
{
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_FTYPE;
    return GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &item) && (item.fType & MFT_SEPARATOR);
}

// The window menu of a fixed dialog: Move and Close, with the separator
// between them. Every other command goes (Restore, Size, Minimise, Maximise
// and whatever the system added), and with them any separator that would
// then open or end the menu or follow another.
void KeepMoveAndClose(HWND window)
{
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu)
        return;
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        const UINT command = GetMenuItemID(menu, position);
        if (!IsSeparator(menu, position) && command != SC_MOVE && command != SC_CLOSE)
            DeleteMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
    }
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        const bool last = position == GetMenuItemCount(menu) - 1;
        if (IsSeparator(menu, position) && (position == 0 || last || IsSeparator(menu, position - 1)))
            DeleteMenu(menu, static_cast<UINT>(position), MF_BYPOSITION);
    }
}

// Qt gives every window the program's icon; a dialog's caption shows none.
void RemoveCaptionIcon(HWND window)
{
    SendMessageW(window, WM_SETICON, ICON_SMALL, 0);
    SendMessageW(window, WM_SETICON, ICON_BIG, 0);
}

// Windows makes a window's menu and icon with its handle, so each showing
// sets them again, in case Qt made the window anew meanwhile.
class FixedDialogFrame : public QObject {
public:
    explicit FixedDialogFrame(QDialog& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            const auto window = reinterpret_cast<HWND>(static_cast<QWidget*>(watched)->winId());
            KeepMoveAndClose(window);
            RemoveCaptionIcon(window);
        }
        return false;
    }
};

} // namespace

void UseFixedDialogFrame(QDialog& dialog)
{
    // Qt's Windows platform gives a dialog with a close box but without the
    // window-menu hint a dialog frame, and with the fixed-size hint a thin
    // dialog border without sizing instead of a sizeable one.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    new FixedDialogFrame(dialog);
}

} // namespace vantrel
