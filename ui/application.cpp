#include "application.h"

#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QProxyStyle>
#include <QToolTip>

#include "accessible_windows.h"
#include "layout_scaling.h"
#include "resource_image.h"
#include "stored_layout.h"
#include "unit1.h"
#include "unit2.h"

// Resources live in the static UI library, so their registration must be
// pulled in explicitly; the macro only works outside a namespace.
static void RegisterResources()
{
    Q_INIT_RESOURCE(vantrel);
}

namespace vantrel {

StoredLengths Lengths;

namespace {

constexpr int ToolTipDelayMs = 500;
constexpr int ToolTipDisplayMs = 2500;
constexpr qsizetype MaxCaptionLength = 255;
constexpr qsizetype MaxLastChanceLength = 1023;

// Qt takes the delay before a tooltip shows from the style.
class ToolTipTimingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return ToolTipDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Qt reads its scaling settings once, while the application object is built.
int& BeforeGuiStarts(int& argc)
{
    LeaveDensityScalingToTheWindows();
    return argc;
}

int KeyIdentity(const QKeyEvent& event)
{
    return event.nativeScanCode() != 0 ? static_cast<int>(event.nativeScanCode()) : event.key();
}

QWidget* WidgetWithToolTip(QObject* object)
{
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty())
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString LastChanceText(const QString& kind, const QString& module, quintptr address, const QString& message)
{
    const QString period = !message.isEmpty() && message.back() != QLatin1Char('.') ? QStringLiteral(".") : QString();
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4%5")
        .arg(kind, module, QStringLiteral("%1").arg(address & 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper(),
             message, period)
        .left(MaxLastChanceLength);
}

Application::Application(int& argc, char** argv) : QApplication(BeforeGuiStarts(argc), argv)
{
    RegisterResources();
    std::fegetenv(&startupFloatingPoint_);
    UseSubstituteFonts();
    UseWindowFontByDefault();
    setWindowIcon(QIcon(QPixmap::fromImage(ReadResourceImage(QStringLiteral(":/mainicon.png")))));
    // Lets desktops match the windows to the installed desktop entry and its icon.
    setDesktopFileName(QStringLiteral(VANTREL_DESKTOP_ID));
    setStyle(new ToolTipTimingStyle);
    AnnounceFormsAsWindows();
    installEventFilter(this);
}

Application::~Application()
{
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
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    ShowErrorBox(ErrorBoxText(message));
}

void Application::ShowErrorBox(const QString& text)
{
    const QPointer<QWidget> active = activeWindow();
    const QPointer<QWidget> focus = focusWidget();
    QMessageBox box(QMessageBox::Critical, title_.left(MaxCaptionLength), text, QMessageBox::Ok, active);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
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
    case QEvent::ToolTip:
        if (QWidget* widget = WidgetWithToolTip(watched))
            return ShowToolTip(widget, static_cast<const QHelpEvent&>(*event));
        break;
    case QEvent::MouseMove:
        ShowNeighbourToolTip(watched, *event);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        QToolTip::hideText();
        const auto& key = static_cast<const QKeyEvent&>(*event);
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
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        QToolTip::hideText();
        break;
    default:
        break;
    }
    return QApplication::eventFilter(watched, event);
}

// Shows only the part of a hint before the first "|", for a fixed time.
bool Application::ShowToolTip(QWidget* widget, const QHelpEvent& help)
{
    toolTipWidget_ = widget;
    QToolTip::showText(help.globalPos(), widget->toolTip().section(QLatin1Char('|'), 0, 0), widget, QRect(),
                       ToolTipDisplayMs);
    return true;
}

// While a tooltip shows, moving onto another control with a hint shows that
// one at once instead of after Qt's short follow-on delay.
void Application::ShowNeighbourToolTip(QObject* watched, const QEvent& move)
{
    const auto& mouse = static_cast<const QMouseEvent&>(move);
    if (mouse.buttons() != Qt::NoButton || !QToolTip::isVisible())
        return;
    QWidget* widget = WidgetWithToolTip(watched);
    if (!widget || widget == toolTipWidget_)
        return;
    QHelpEvent help(QEvent::ToolTip, widget->mapFromGlobal(mouse.globalPosition().toPoint()),
                    mouse.globalPosition().toPoint());
    ShowToolTip(widget, help);
}

void StartUp(Application& application)
{
    application.SetTitle(QStringLiteral("Vantrel"));
    application.CreateForm(Form1);
    application.CreateForm(AboutBox);
}

} // namespace vantrel
