#include "platform/announcement.h"

#include <QAccessible>
#include <QWidget>

namespace vantrel {

// Qt's UI Automation bridge raises a value change that carries a string as a
// notification of that string (UiaRaiseNotificationEvent), which Narrator
// and NVDA speak; Qt chooses how it is queued.
void Announce(QWidget& origin, const QString& text)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(&origin, text);
    QAccessible::updateAccessibility(&event);
}

QString AnnouncedText(QAccessibleEvent& event)
{
    if (event.type() != QAccessible::ValueChanged)
        return QString();
    const QVariant value = static_cast<QAccessibleValueChangeEvent&>(event).value();
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace vantrel
