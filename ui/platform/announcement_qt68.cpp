/*
 * Sends a text as Qt's announcement event and reads it back from one.
 */
#include "platform/announcement.h"

#include <QAccessible>
#include <QWidget>

namespace vantrel {

void Announce(QWidget& origin, const QString& text)
{
    if (!QAccessible::isActive())
        return;
    // The event can live on the stack: updateAccessibility takes no ownership of it.
    QAccessibleAnnouncementEvent event(&origin, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

QString AnnouncedText(QAccessibleEvent& event)
{
    if (event.type() != QAccessible::Announcement)
        return QString();
    // The type check above is what makes this downcast valid.
    return static_cast<QAccessibleAnnouncementEvent&>(event).message();
}

} // namespace vantrel
