#include "forms/accessible_field.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace vantrel {

AccessibleField::AccessibleField(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* AccessibleField::field() const
{
    return static_cast<QLineEdit*>(widget());
}

void* AccessibleField::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleField::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? field()->text() : QAccessibleWidget::text(kind);
}

void AccessibleField::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value)
        field()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State AccessibleField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int AccessibleField::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void AccessibleField::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleField::cursorPosition() const
{
    return field()->cursorPosition();
}

void AccessibleField::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString AccessibleField::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleField::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

// The field tells where its caret stands, scrolling included, as the
// rectangle that an input method places its window by, centred on the
// caret's line; a character begins where the caret before it would stand.
QRect AccessibleField::characterRect(int offset) const
{
    const QString text = field()->text();
    if (offset < 0 || offset >= text.size())
        return QRect();
    const QFontMetricsF metrics(field()->font());
    const QRectF caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const qreal origin = caret.center().x() - metrics.horizontalAdvance(text.left(field()->cursorPosition()));
    const qreal left = origin + metrics.horizontalAdvance(text.left(offset));
    const qreal right = origin + metrics.horizontalAdvance(text.left(offset + 1));
    const QRect local(QPoint(qRound(left), qRound(caret.top())), QPoint(qRound(right) - 1, qRound(caret.bottom())));
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleField::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local))
        return -1;
    return field()->cursorPositionAt(local);
}

void AccessibleField::scrollToSubstring(int startIndex, int endIndex)
{
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

// The field draws its whole text in one font and colour: one run, with no
// attribute beyond the field's defaults.
QString AccessibleField::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleField::deleteText(int startOffset, int endOffset)
{
    field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleField::insertText(int offset, const QString& text)
{
    field()->setText(field()->text().insert(offset, text));
}

void AccessibleField::replaceText(int startOffset, int endOffset, const QString& text)
{
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace vantrel
