#include "forms/accessible_windows.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vantrel {

namespace {

// Asked before Qt's own factory, for the most derived class name first.
QAccessibleInterface* FormAsWindow(const QString& key, QObject* object)
{
    const QMetaObject* type = object->metaObject();
    if (!object->isWidgetType() || key != QLatin1String(type->className()) ||
        type->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void AnnounceFormsAsWindows()
{
    QAccessible::installFactory(FormAsWindow);
}

} // namespace vantrel
