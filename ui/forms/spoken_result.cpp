/*
 * Announces a text once key releases have paused, unless it equals the last one announced. After
 * replaces the waiting text, Cancel stops the timer, and Speak runs when it expires.
 */
#include "forms/spoken_result.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>

#include "platform/announcement.h"

namespace vantrel {

QString SpokenLength(const QString& written, const QString& unit)
{
    return written.trimmed() + QLatin1Char(' ') + unit;
}

SpokenResult::SpokenResult() = default;
SpokenResult::~SpokenResult() = default;

void SpokenResult::Cancel()
{
    if (timer_)
        timer_->stop();
}

bool SpokenResult::Heard()
{
    return QAccessible::isActive();
}

void SpokenResult::After(QWidget& origin, const QString& lengths)
{
    // Made at the first result that someone listens to: start-up builds
    // nothing for it.
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        timer_->setInterval(Pause);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { Speak(); });
    }
    origin_ = &origin;
    waiting_ = lengths;
    // Starting a running timer restarts it: calls at 0 and 400 ms speak once, at 1000 ms.
    timer_->start();
}

void SpokenResult::Speak()
{
    // The origin is null when its widget was destroyed during the pause.
    if (!origin_ || waiting_ == spoken_)
        return;
    spoken_ = waiting_;
    Announce(*origin_, spoken_);
}

} // namespace vantrel
