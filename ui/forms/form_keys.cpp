#include "forms/form_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

#include "forms/modal_form.h"

namespace vantrel {

namespace {

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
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

// The key event that watched, the control with the focus, is given to go
// down; otherwise null.
const QKeyEvent* KeyPressAtFocus(const QObject* watched, const QEvent& event)
{
    if (event.type() != QEvent::KeyPress || watched != QApplication::focusWidget())
        return nullptr;
    return &static_cast<const QKeyEvent&>(event);
}

// Installs filter on the window and every control it holds at this moment.
void WatchWindow(QWidget& window, QObject& filter)
{
    window.installEventFilter(&filter);
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(&filter);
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

class Mnemonics : public QObject {
public:
    explicit Mnemonics(QWidget& window) : QObject(&window), window_(window) { WatchWindow(window, *this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut) {
            // Qt would move the focus and click later.
            if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
                button->click();
                return true;
            }
            return false;
        }
        const QKeyEvent* key = KeyPressAtFocus(watched, *event);
        if (!key)
            return false;
        const auto modifiers = key->modifiers();
        const bool takesKeys = qobject_cast<QLineEdit*>(watched) != nullptr;
        const bool mnemonicKey = (modifiers & Qt::AltModifier) ? !(modifiers & Qt::ControlModifier)
                                                               : !takesKeys && !HasCtrlOrAlt(modifiers);
        if (mnemonicKey) {
            if (QAbstractButton* button = ButtonOf(key->key())) {
                button->click();
                return true;
            }
        }
        // Ctrl+Alt stays free for the characters that keyboards give with AltGr.
        return takesKeys && (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
               TypesCharacter(*key);
    }

private:
    QAbstractButton* ButtonOf(int key) const
    {
        for (auto* button : window_.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() && MnemonicKey(button->text()) == key)
                return button;
        }
        return nullptr;
    }

    QWidget& window_;
};

class ArrowFocusOrder : public QObject {
public:
    explicit ArrowFocusOrder(const std::vector<QWidget*>& order) : QObject(order.front()->window()), order_(order)
    {
        for (QWidget* control : order_) {
            if (!qobject_cast<QLineEdit*>(control))
                control->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QKeyEvent* key = KeyPressAtFocus(watched, *event);
        if (!key || !IsArrow(key->key()) || HasCtrlOrAlt(key->modifiers()))
            return false;
        const auto at = std::find(order_.begin(), order_.end(), watched);
        const auto count = static_cast<std::ptrdiff_t>(order_.size());
        const std::ptrdiff_t step = (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) ? 1 : count - 1;
        order_[static_cast<std::size_t>((at - order_.begin() + step) % count)]->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    std::vector<QWidget*> order_;
};

class UpAndDownSideways : public QObject {
public:
    explicit UpAndDownSideways(QLineEdit& field) : QObject(&field) { field.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QKeyEvent* key = KeyPressAtFocus(watched, *event);
        if (!key || (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) ||
            (key->modifiers() & Qt::AltModifier))
            return false;
        QKeyEvent sideways(QEvent::KeyPress, key->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                           key->modifiers(), QString(), key->isAutoRepeat(), static_cast<quint16>(key->count()));
        QApplication::sendEvent(watched, &sideways);
        return true;
    }
};

class FirstEntry : public QObject {
public:
    explicit FirstEntry(QWidget& window) : QObject(&window), window_(window) { WatchWindow(window, *this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        if (static_cast<const QFocusEvent&>(*event).reason() == Qt::ActiveWindowFocusReason) {
            if (auto* field = qobject_cast<QLineEdit*>(watched))
                field->selectAll();
        }
        window_.removeEventFilter(this);
        for (QWidget* control : window_.findChildren<QWidget*>())
            control->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    QWidget& window_;
};

class DialogKeys : public QObject {
public:
    explicit DialogKeys(QDialog& dialog) : QObject(&dialog) { WatchWindow(dialog, *this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QKeyEvent* key = KeyPressAtFocus(watched, *event);
        if (!key)
            return false;
        const auto held = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        return key->key() == Qt::Key_Escape || (IsEnter(key->key()) && held);
    }
};

class CloseBoxCancels : public QObject {
public:
    explicit CloseBoxCancels(QDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !dialog_.isVisible())
            return false;
        dialog_.done(ModalCancel);
        return true;
    }

private:
    QDialog& dialog_;
};

} // namespace

void UseMnemonics(QWidget& window)
{
    new Mnemonics(window);
}

void MoveFocusByArrows(const std::vector<QWidget*>& order)
{
    new ArrowFocusOrder(order);
}

void MoveCaretByUpAndDown(QLineEdit& field)
{
    new UpAndDownSideways(field);
}

void SelectFieldOnFirstEntry(QWidget& window)
{
    new FirstEntry(window);
}

void UseDialogKeys(QDialog& dialog)
{
    new DialogKeys(dialog);
}

void CancelByCloseBox(QDialog& dialog)
{
    new CloseBoxCancels(dialog);
}

} // namespace vantrel
