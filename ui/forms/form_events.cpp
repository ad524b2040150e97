#include "forms/form_events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

#include "application.h"
#include "forms/modal_form.h"

namespace vantrel {

namespace {

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsUpOrDown(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool HasCtrlOrAlt(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & (Qt::ControlModifier | Qt::AltModifier)) != 0;
}

bool TypesCharacter(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().front().isPrint();
}

// The key of the letter after the "&" of a caption, or 0.
int MnemonicKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1].toUpper().unicode();
            ++i;
        }
    }
    return 0;
}

} // namespace

FormEvents::FormEvents(QWidget& form) : QObject(&form), form_(form)
{
    form.installEventFilter(this);
    for (QWidget* control : form.findChildren<QWidget*>())
        control->installEventFilter(this);
}

void FormEvents::OnKeyUp(QWidget* field, Handler handler)
{
    keyUp_[field] = std::move(handler);
}

void FormEvents::OnClick(QAbstractButton* button, Handler handler)
{
    connect(button, &QAbstractButton::clicked, this,
            [button, handler = std::move(handler)] { CallHandler([&] { handler(button); }); });
}

void FormEvents::SetArrowOrder(std::vector<QWidget*> order)
{
    arrowOrder_ = std::move(order);
}

void FormEvents::UseDialogKeys()
{
    dialogKeys_ = true;
}

bool FormEvents::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return watched == QApplication::focusWidget() &&
               KeyPress(QApplication::focusWidget(), static_cast<const QKeyEvent&>(*event));
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == QApplication::focusWidget())
            KeyRelease(watched, key);
        else if (QWidget* field = FieldOfMenu(watched); field && key.key() == Qt::Key_Menu)
            // The Menu key opens the menu as it goes down; the menu then holds
            // the keyboard and takes the key's release, which still belongs
            // to the field.
            KeyRelease(field, key);
        return false;
    }
    case QEvent::ContextMenu:
        if (keyUp_.count(watched) > 0) {
            if (auto* field = qobject_cast<QLineEdit*>(watched)) {
                OpenContextMenu(*field, static_cast<const QContextMenuEvent&>(*event).globalPos());
                return true;
            }
        }
        return false;
    case QEvent::Shortcut:
        // A caption mnemonic clicks its button at once and leaves the focus
        // where it is; Qt would move the focus and click later.
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            button->click();
            return true;
        }
        return false;
    case QEvent::FocusIn: {
        // Entering the window for the first time selects the first field's
        // text, as entering a field from the keyboard does.
        const auto reason = static_cast<const QFocusEvent&>(*event).reason();
        if (!entered_ && reason == Qt::ActiveWindowFocusReason) {
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                field->selectAll();
        }
        entered_ = true;
        return false;
    }
    case QEvent::Close:
        if (dialogKeys_ && watched == &form_ && form_.isVisible()) {
            static_cast<QDialog&>(form_).done(ModalCancel);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool FormEvents::KeyPress(QWidget* focus, const QKeyEvent& key)
{
    const auto modifiers = key.modifiers();
    if (dialogKeys_) {
        if (key.key() == Qt::Key_Escape)
            return true;
        if (IsEnter(key.key()) && (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            return true;
    }
    const bool takesKeys = qobject_cast<QLineEdit*>(focus) != nullptr;
    if (IsArrow(key.key()) && !takesKeys && !HasCtrlOrAlt(modifiers))
        return MoveFocusByArrow(focus, key.key());
    if (takesKeys && IsUpOrDown(key.key()) && !(modifiers & Qt::AltModifier)) {
        // A one-line field of the platform moves its caret by Up as by Left and
        // by Down as by Right, with the same modifiers; Qt's ignores them.
        QKeyEvent sideways(QEvent::KeyPress, key.key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right, modifiers,
                           QString(), key.isAutoRepeat(), static_cast<quint16>(key.count()));
        QApplication::sendEvent(focus, &sideways);
        return true;
    }
    // Mnemonics: with Alt from every control, alone from controls that take
    // no typed characters; either case of the letter.
    const bool mnemonicKey = (modifiers & Qt::AltModifier) ? !(modifiers & Qt::ControlModifier)
                                                           : !takesKeys && !HasCtrlOrAlt(modifiers);
    if (mnemonicKey) {
        if (QAbstractButton* button = MnemonicButton(key.key())) {
            button->click();
            return true;
        }
    }
    // Alt with a key that is no mnemonic types nothing into a field; Ctrl+Alt
    // stays free for the characters that keyboards give with AltGr.
    return takesKeys && (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
           TypesCharacter(key);
}

void FormEvents::KeyRelease(QObject* watched, const QKeyEvent& key)
{
    if (key.isAutoRepeat() || Application::Instance().TakeKeyPressedDuringErrorBox(key))
        return;
    const auto handler = keyUp_.find(watched);
    if (handler != keyUp_.end())
        CallHandler([&] { handler->second(watched); });
}

// The field's own menu, opened as the field would open it, but watched, so
// that a key released into it reaches the field's handler.
void FormEvents::OpenContextMenu(QLineEdit& field, const QPoint& globalPos)
{
    QMenu* menu = field.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->installEventFilter(this);
    menu->popup(globalPos);
}

// The field whose context menu object is, while that field has the focus;
// otherwise null.
QWidget* FormEvents::FieldOfMenu(QObject* object) const
{
    auto* menu = qobject_cast<QMenu*>(object);
    QWidget* field = menu ? menu->parentWidget() : nullptr;
    return field && field == QApplication::focusWidget() && keyUp_.count(field) > 0 ? field : nullptr;
}

bool FormEvents::MoveFocusByArrow(QWidget* focus, int key)
{
    const auto at = std::find(arrowOrder_.begin(), arrowOrder_.end(), focus);
    if (at == arrowOrder_.end())
        return false;
    const auto count = static_cast<std::ptrdiff_t>(arrowOrder_.size());
    const std::ptrdiff_t step = (key == Qt::Key_Right || key == Qt::Key_Down) ? 1 : count - 1;
    QWidget* next = arrowOrder_[static_cast<std::size_t>((at - arrowOrder_.begin() + step) % count)];
    next->setFocus(Qt::TabFocusReason);
    return true;
}

QAbstractButton* FormEvents::MnemonicButton(int key) const
{
    for (auto* button : form_.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && MnemonicKey(button->text()) == key)
            return button;
    }
    return nullptr;
}

} // namespace vantrel
