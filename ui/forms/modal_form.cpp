#include "forms/modal_form.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "platform/window_density.h"
#include "forms/stored_layout.h"

namespace vantrel {

namespace {

// The window's outer size. Before a window has been shown the platform may
// not know its frame yet (Windows knows it from the window's styles, a window
// manager only once it frames the window); the main window's frame stands in
// for it then.
QSize OuterSize(const QDialog& dialog, const QWidget* mainWindow)
{
    QSize frame = dialog.frameGeometry().size() - dialog.geometry().size();
    if (dialog.frameGeometry() == dialog.geometry() && mainWindow)
        frame = mainWindow->frameGeometry().size() - mainWindow->geometry().size();
    return dialog.size() + frame;
}

// Centred on the screen that holds the main window, halves rounded toward
// zero and kept on the screen.
void CentreOnScreen(QDialog& dialog, const QWidget* mainWindow)
{
    QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QSize outer = OuterSize(dialog, mainWindow);
    const QPoint corner(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                        area.y() + std::max(0, (area.height() - outer.height()) / 2));
    // Where the frame is known the client area is placed inside it: Qt 6.4's
    // Windows platform takes a fixed dialog frame for a sizing one when it
    // turns a frame position into the window's, a pixel off.
    const QPoint client = dialog.geometry().topLeft() - dialog.frameGeometry().topLeft();
    if (client.isNull())
        dialog.move(corner);
    else
        dialog.setGeometry(QRect(corner + client, dialog.size()));
}

// The window system tells a window's frame only once it manages the window,
// so the first position rests on the main window's frame. As soon as the
// dialog's own frame is known, at its first paint, it is centred by that.
class CentreByOwnFrame : public QObject {
public:
    CentreByOwnFrame(QDialog& dialog, QWidget* mainWindow) : QObject(&dialog), mainWindow_(mainWindow)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Hide) {
            auto& dialog = static_cast<QDialog&>(*watched);
            if (event->type() == QEvent::Paint && dialog.frameGeometry() != dialog.geometry())
                CentreOnScreen(dialog, mainWindow_);
            dialog.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> mainWindow_;
};

// A dialog of the main window for the window manager, which then minimises
// and restores both together: the blocked main window is never left alone.
void BelongToMainWindow(QDialog& dialog, const QWidget* mainWindow)
{
    if (!mainWindow || !mainWindow->windowHandle())
        return;
    dialog.winId();
    dialog.windowHandle()->setTransientParent(mainWindow->windowHandle());
}

QWidget* FirstTabStop(QWidget& window)
{
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
            return widget;
    }
    return nullptr;
}

} // namespace

int ShowModal(QDialog& dialog)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // The active window is remembered: the main window, whose button shows
    // the dialog; the dialog belongs to it and centres on its screen.
    const QPointer<QWidget> mainWindow = QApplication::activeWindow();
    BelongToMainWindow(dialog, mainWindow);
    // Qt marks a window as moved once it has a position of its own; until
    // then it would centre a dialog on its parent at every showing.
    const bool placed = dialog.testAttribute(Qt::WA_Moved);
    // Laid out for the screen it shows on: the main window's at the first
    // showing, which centres it there, and later the one where it was left.
    QScreen* screen = !placed && mainWindow ? mainWindow->screen() : QGuiApplication::screenAt(dialog.geometry().center());
    if (screen) {
        dialog.setScreen(screen);
        LayOutForDensity(dialog, WindowDensity(dialog));
    }
    if (!placed) {
        CentreOnScreen(dialog, mainWindow);
        new CentreByOwnFrame(dialog, mainWindow);
    }
    if (QWidget* first = FirstTabStop(dialog))
        first->setFocus(Qt::TabFocusReason);
    dialog.setResult(0);
    const int result = dialog.exec();
    if (mainWindow && !mainWindow->isActiveWindow())
        mainWindow->activateWindow();
    // A loop ended by the end of the program counts as cancelled.
    return result == ModalOk ? ModalOk : ModalCancel;
}

} // namespace vantrel
