#include "platform/announcement.h"

#include <QAccessibleObject>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace vantrel {

namespace {

// Qt's AT-SPI bridge before 6.8 has no announcement; a reader speaks an
// object of the notification role, by its name, when it is reported shown,
// also when it never shows on screen. Its parent is the application, so that
// the reader does not read out the window around it once more; it is not
// among the application's children, so a walk through the windows never
// meets it.
class Notice : public QAccessibleObject {
public:
    Notice(QObject* object, const QString& text) : QAccessibleObject(object), text_(text) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_ : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString text_;
};

// The latest notice stays until the next one, so that a reader can still
// ask it for its name after the event.
QPointer<QObject> latestNotice;

} // namespace

void Announce(QWidget& origin, const QString& text)
{
    if (!QAccessible::isActive())
        return;
    delete latestNotice;
    latestNotice = new QObject(origin.window());
    auto* notice = new Notice(latestNotice, text);
    QAccessible::registerAccessibleInterface(notice);
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

QString AnnouncedText(QAccessibleEvent& event)
{
    QAccessibleInterface* source = event.accessibleInterface();
    if (event.type() != QAccessible::ObjectShow || !source || source->role() != QAccessible::Notification)
        return QString();
    return source->text(QAccessible::Name);
}

} // namespace vantrel
