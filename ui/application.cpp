#include "application.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>

#include "platform/dialog_frame.h"
#include "platform/key_repeat.h"
#include "platform/platform_options.h"
#include "pictures/indexed_image.h"
#include "look/check_box.h"
#include "look/program_style.h"
#include "forms/accessible_windows.h"
#include "forms/layout_scaling.h"
#include "forms/stored_layout.h"
#include "windows/about_window.h"
#include "windows/main_window.h"
#include "window_icon.h"

// Resources live in the static UI library, so their registration must be
// pulled in explicitly; the macro only works outside a namespace.
static void RegisterResources()
{
    Q_INIT_RESOURCE(vantrel);
}

namespace vantrel {

namespace {

constexpr qsizetype MaxCaptionLength = 255;

// Qt reads its platform and scaling settings once, while the application
// object is built.
int& BeforeGuiStarts(int& argc, char** argv)
{
    ChoosePlatformOptions(argc, argv);
    LeaveDensityScalingToTheWindows();
    return argc;
}

int KeyIdentity(const QKeyEvent& event)
{
    // The scan code stands for the physical key, so press and release match even when a modifier
    // changes key() in between; key() serves where the scan code is 0.
    return event.nativeScanCode() != 0 ? static_cast<int>(event.nativeScanCode()) : event.key();
}

} // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

Application::Application(int& argc, char** argv) : QApplication(BeforeGuiStarts(argc, argv), argv), hints_(*this)
{
    RegisterResources();
    std::fegetenv(&startupFloatingPoint_);
    UseWindowFontByDefault();
    UseProgramStyle(*this);
    TCheckBox::UseApplicationColours(*this);
    setWindowIcon(QIcon(QPixmap::fromImage(ToImage(WindowIcon))));
    // Lets desktops match the windows to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral(VANTREL_DESKTOP_ID));
    UseDetectableAutoRepeat();
    PresentFormsToScreenReaders();
    installEventFilter(this);
}

Application::~Application()
{
    delete lastErrorBox_;
    while (!forms_.empty()) {
        forms_.back().clearReference();
        forms_.pop_back();
    }
}

Application& Application::Instance()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

void Application::SetTitle(const QString& title)
{
    title_ = title;
    setApplicationName(title);
}

int Application::Run()
{
    MainForm()->show();
    return exec();
}

void Application::ReportError(const QString& message)
{
    std::fesetenv(&startupFloatingPoint_);
    // A handler may fail during a drag, and a widget still holding the mouse would keep it from
    // the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    ShowErrorBox(ErrorBoxText(message));
}

void Application::ShowErrorBox(const QString& text)
{
    const QPointer<QWidget> active = activeWindow();
    const QPointer<QWidget> focus = focusWidget();
    // The box stays, hidden, until the next one takes its place: a screen
    // reader still asks about the box it has read once the box has closed,
    // and an object that is gone draws a warning at each question.
    delete lastErrorBox_;
    lastErrorBox_ = new QMessageBox(QMessageBox::Critical, title_.left(MaxCaptionLength), text, QMessageBox::Ok, active);
    QMessageBox& box = *lastErrorBox_;
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    UseFixedDialogFrame(box);
    // The box opens over the active window, in its font at its screen's density.
    if (active)
        box.setFont(active->font());
    errorBoxUp_ = true;
    box.exec();
    errorBoxUp_ = false;
    if (active)
        active->activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

bool Application::TakeKeyPressedDuringErrorBox(const QKeyEvent& release)
{
    return keysPressedDuringErrorBox_.erase(KeyIdentity(release)) > 0;
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Auto-repeat is no fresh press or real release. A key pressed in the box and released
        // after it closes keeps its entry until TakeKeyPressedDuringErrorBox removes it.
        if (!key.isAutoRepeat()) {
            if (errorBoxUp_ && event->type() == QEvent::KeyPress)
                keysPressedDuringErrorBox_.insert(KeyIdentity(key));
            else if (errorBoxUp_ || event->type() == QEvent::KeyPress)
                // Released inside the box, or pressed afresh after it: a
                // release that never arrived must not swallow a later one.
                keysPressedDuringErrorBox_.erase(KeyIdentity(key));
        }
        break;
    }
    default:
        break;
    }
    return QApplication::eventFilter(watched, event);
}

void StartUp(Application& application)
{
    application.SetTitle(QStringLiteral("Vantrel"));
    application.CreateForm(Form1);
    application.CreateForm(AboutBox);
}

} // namespace vantrel
