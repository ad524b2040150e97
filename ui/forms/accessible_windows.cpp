#include "forms/accessible_windows.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>

#include "forms/accessible_field.h"

namespace vantrel {

namespace {

// Asked before Qt's own factory, for the most derived class name first.
QAccessibleInterface* FormInterface(const QString& key, QObject* object)
{
    const QMetaObject* type = object->metaObject();
    if (!object->isWidgetType() || key != QLatin1String(type->className()))
        return nullptr;
    if (type == &QLineEdit::staticMetaObject)
        return new AccessibleField(static_cast<QLineEdit*>(object));
    auto* widget = static_cast<QWidget*>(object);
    if (type->superClass() == &QWidget::staticMetaObject && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void PresentFormsToScreenReaders()
{
    QAccessible::installFactory(FormInterface);
}

} // namespace vantrel
