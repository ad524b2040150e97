#include "forms/hints.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

#include "platform/window_density.h"
#include "forms/layout_scaling.h"

namespace vantrel {

namespace {

constexpr int RestBeforeHintMs = 500;
constexpr int HintDisplayMs = 2500;
// From the pointer's hot spot to the window's corner: just below a pointer
// of the usual size.
constexpr QPoint BelowPointer(2, 16);
// Between the window's one-pixel frame and its text.
constexpr int HintMargin = 2;

// The platform's own tooltip font where it has one, in pixels at the density
// of the control's window (on Windows the program learns a new density
// before Qt's screens do, if they ever do); otherwise the windows' own font,
// laid out for that density already.
QFont HintFont(const QWidget& window)
{
    QFont font = QToolTip::font();
    if (font == QApplication::font())
        return window.font();
    if (font.pointSizeF() > 0)
        font.setPixelSize(PointsToPixels(font.pointSizeF(), WindowDensity(window)));
    return font;
}

// The control whose hint belongs to the object under the pointer, within its window.
QWidget* ControlWithHint(QObject* object)
{
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty())
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

QPoint PointerOf(const QEvent& enter)
{
    const auto* event = dynamic_cast<const QEnterEvent*>(&enter);
    return event ? event->globalPosition().toPoint() : QCursor::pos();
}

} // namespace

Hints::Hints(QApplication& application)
{
    application.installEventFilter(this);
    rest_.setSingleShot(true);
    rest_.setTimerType(Qt::PreciseTimer);
    rest_.setInterval(RestBeforeHintMs);
    rest_.callOnTimeout(this, [this] { Rested(); });
    displayTime_.setSingleShot(true);
    displayTime_.setTimerType(Qt::PreciseTimer);
    displayTime_.callOnTimeout(this, [this] { Hide(false); });
}

Hints::~Hints() = default;

bool Hints::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        if (QWidget* control = ControlWithHint(watched)) {
            // A hint that shows keeps its display time while the pointer moves over its control.
            if (control != control_)
                Show(control, static_cast<const QHelpEvent&>(*event).globalPos());
            return true;
        }
        return false;
    case QEvent::Enter:
        if (QWidget* control = ControlWithHint(watched); control && followOn_ && control != control_)
            Show(control, PointerOf(*event));
        return false;
    case QEvent::MouseMove:
        // Every move of the pointer without a button starts the rest anew.
        if (const auto& move = static_cast<const QMouseEvent&>(*event);
            watched->isWidgetType() && move.buttons() == Qt::NoButton) {
            restingAt_ = move.globalPosition().toPoint();
            rest_.start();
        }
        return false;
    case QEvent::Leave:
        rest_.stop();
        if (watched == control_)
            Hide(true);
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        rest_.stop();
        Hide(false);
        return false;
    default:
        return false;
    }
}

// The pointer has rested: the control under it shows its hint, unless it
// shows already.
void Hints::Rested()
{
    QWidget* control = ControlWithHint(QApplication::widgetAt(restingAt_));
    if (control && control != control_)
        Show(control, restingAt_);
}

// Shows the part of the hint before the first "|".
void Hints::Show(QWidget* control, const QPoint& pointer)
{
    if (!window_) {
        window_ = std::make_unique<QLabel>(nullptr, Qt::ToolTip);
        window_->setTextFormat(Qt::PlainText);
        window_->setForegroundRole(QPalette::ToolTipText);
        window_->setBackgroundRole(QPalette::ToolTipBase);
        window_->setAutoFillBackground(true);
        window_->setFrameStyle(QFrame::Box | QFrame::Plain);
        window_->setMargin(HintMargin);
    }
    // The desktop's tooltip colours and font as they are now: its scheme may
    // have changed since the last hint.
    window_->setPalette(QToolTip::palette());
    window_->setFont(HintFont(*control->window()));
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    const QRect area = (screen ? screen : control->screen())->geometry();
    window_->setText(control->toolTip().section(QLatin1Char('|'), 0, 0));
    window_->setMaximumWidth(area.width());
    window_->adjustSize();
    QPoint corner = pointer + BelowPointer;
    if (corner.y() + window_->height() > area.bottom() + 1)
        corner.setY(pointer.y() - window_->height());
    corner.setX(std::clamp(corner.x(), area.left(), area.right() + 1 - window_->width()));
    window_->move(corner);
    window_->show();
    control_ = control;
    followOn_ = true;
    displayTime_.start(HintDisplayMs);
}

void Hints::Hide(bool followOn)
{
    if (window_)
        window_->hide();
    control_ = nullptr;
    followOn_ = followOn && followOn_;
    if (!followOn_)
        displayTime_.stop();
}

} // namespace vantrel
