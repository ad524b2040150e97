#pragma once

// Starts the program as its entry does (title, main window, About window),
// shows the main window and runs one test class against the real windows.

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "windows/about_window.h"
#include "application.h"
#include "windows/main_window.h"

// Whether the window system lets the program activate its windows and place
// them where it wants. A Wayland compositor decides both itself, and a
// headless one without a keyboard activates nothing; the windows then get no
// keyboard focus.
inline bool& WindowsCanBeActivated()
{
    static bool can = true;
    return can;
}

// Each test that needs the focus, activation or a window's position says so
// with this as its first statement; the others run on every window system.
#define VANTREL_REQUIRE_ACTIVE_WINDOWS()                                                                               \
    do {                                                                                                               \
        if (!WindowsCanBeActivated())                                                                                  \
            QSKIP("the window system neither activates nor places the program's windows (a Wayland compositor)");     \
    } while (false)

// Whether the tests run under Wine, whose ntdll names its version.
inline bool RunningUnderWine()
{
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

// Where the pointer that QTest moves reaches the program late: under Wine it
// goes through the X server, and the enter and leave events come after the
// test has looked. The hints' following is tested on Linux.
#define VANTREL_REQUIRE_POINTER_EVENTS_AT_ONCE()                                                                       \
    do {                                                                                                               \
        if (RunningUnderWine())                                                                                        \
            QSKIP("under Wine a pointer moved by the test brings its enter and leave events late");                    \
    } while (false)

#define VANTREL_UI_TEST_MAIN(TestClass)                                                                                \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        vantrel::Application application(argc, argv);                                                                  \
        vantrel::StartUp(application);                                                                                 \
        Form1->show();                                                                                                 \
        if (!QTest::qWaitForWindowExposed(Form1))                                                                      \
            return 2;                                                                                                  \
        const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));                     \
        if (!wayland)                                                                                                  \
            Form1->activateWindow(); /* no window manager under Xvfb gives it the focus */                             \
        WindowsCanBeActivated() = !wayland && QTest::qWaitForWindowActive(Form1);                                      \
        if (!wayland && !WindowsCanBeActivated())                                                                      \
            return 2;                                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// The main window back in the state after start, for a test's cleanup: every
// field "0", precise mode off, the stored size, the window active and the
// focus in Edit1 with its text selected.
inline void BackToTheStateAfterStart()
{
    for (QLineEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3})
        field->setText(QStringLiteral("0"));
    Form1->CheckBox1->setChecked(false);
    Form1->resize(366, 207);
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->Edit1->setFocus(Qt::TabFocusReason);
    Form1->Edit1->selectAll();
}

// The control that has the keyboard focus, where key events go.
inline QWidget* Focus()
{
    return QApplication::focusWidget();
}

// Whether any of the program's windows is shown.
inline bool AnyWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) { return window->isVisible(); });
}

// Presses and releases a key as a keyboard does: each event goes to the
// control that has the focus at that moment, once a window has been
// activated again after a modal one that the press opened has closed. A
// release after the press closed the last window goes nowhere (on Windows no
// control keeps the focus then).
inline void Stroke(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyPress(Focus(), key, modifiers);
    QVERIFY(QTest::qWaitFor([] { return Focus() != nullptr || !AnyWindowShown(); }));
    if (Focus())
        QTest::keyRelease(Focus(), key, modifiers);
}

// The hint window that shows, or none.
inline QLabel* ShownHintWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* label = qobject_cast<QLabel*>(window);
        if (label && label->windowType() == Qt::ToolTip && label->isVisible())
            return label;
    }
    return nullptr;
}

// The text of the hint window that shows, or a null string when none shows.
inline QString ShownHint()
{
    const QLabel* window = ShownHintWindow();
    return window ? window->text() : QString();
}

// Asks for the control's hint as a pointer resting on its middle would.
inline void AskForHint(QWidget* control)
{
    const QPoint inside(control->width() / 2, control->height() / 2);
    QHelpEvent help(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &help);
}

// Acts on each modal window once it is up and has the focus; set up before the
// action that opens one, since that action only returns when it has closed.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> act) : act_(std::move(act))
    {
        timer_.callOnTimeout([this] { Poll(); });
        timer_.start(10);
    }

    int Count() const { return count_; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            current_ = nullptr;
            return;
        }
        // Acts once the keys go to the modal window: under Windows' style a
        // dialog counts as active together with its parent before it has the
        // focus.
        if (modal == current_ || !Focus() || Focus()->window() != modal)
            return;
        current_ = modal;
        ++count_;
        act_(modal);
        if (!modal->isVisible())
            current_ = nullptr;
    }

    std::function<void(QWidget*)> act_;
    QTimer timer_;
    QPointer<QWidget> current_;
    int count_ = 0;
};
