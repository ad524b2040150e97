/*
 * Changes how windows react to key, focus and close events by means of QObject event filters. Each
 * public function creates one filter as a child of the window, dialog or field it serves, so the
 * caller has nothing to keep or delete. A filter that returns true ends the event, and Qt asks the
 * filter installed last on an object first, so the order of the calls decides which one sees a key
 * first.
 */
#include "forms/form_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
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

// The event as a key press given to watched while watched has the focus;
// otherwise null.
const QKeyEvent* KeyPressAtFocus(const QObject* watched, const QEvent& event)
{
    // Qt offers a key press that the focus control ignores to its parents in turn, and those may
    // be watched too; without the focus test one press could be acted on twice.
    if (event.type() != QEvent::KeyPress || watched != QApplication::focusWidget())
        return nullptr;
    return &static_cast<const QKeyEvent&>(event);
}

// Installs filter on the window and every control it holds at this moment.
void WatchWindow(QWidget& window, QObject& filter)
{
    // findChildren searches all levels, but a control added later gets no filter.
    window.installEventFilter(&filter);
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(&filter);
}

// A caption's mnemonic is the window's: Qt would click its button from its
// own shortcut, which takes Alt only and moves the focus to the button, so
// the key press at the focus clicks it instead, before Qt's shortcut could.
class Mnemonics : public QObject {
public:
    explicit Mnemonics(QWidget& window) : QObject(&window), window_(window) { WatchWindow(window, *this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != QApplication::focusWidget())
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Keeps the key from Qt's shortcuts: it comes as a key press.
            if (!ButtonOf(watched, static_cast<const QKeyEvent&>(*event)))
                return false;
            event->accept();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (QAbstractButton* button = ButtonOf(watched, key)) {
            button->click();
            return true;
        }
        // Alt with a key that is no mnemonic types nothing into a field; Ctrl+Alt
        // stays free for the characters that keyboards give with AltGr.
        const auto modifiers = key.modifiers();
        return TakesTypedKeys(watched) && (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) &&
               TypesCharacter(key);
    }

private:
    static bool TakesTypedKeys(const QObject* control) { return qobject_cast<const QLineEdit*>(control) != nullptr; }

    // The visible and enabled button whose mnemonic key goes down at focus, or null.
    QAbstractButton* ButtonOf(const QObject* focus, const QKeyEvent& key) const
    {
        const auto modifiers = key.modifiers();
        // From a line edit Alt+S counts, but S and Ctrl+Alt+S do not; from a button S counts too.
        // Shift is not tested, which lets either case of the letter through.
        const bool mnemonicKey = (modifiers & Qt::AltModifier) ? !(modifiers & Qt::ControlModifier)
                                                               : !TakesTypedKeys(focus) && !HasCtrlOrAlt(modifiers);
        if (!mnemonicKey)
            return nullptr;
        for (auto* button : window_.findChildren<QAbstractButton*>()) {
            // For "&Save" this is Alt+S; key() drops the Alt and leaves Key_S, so one comparison
            // serves presses with and without Alt. If several usable buttons share a letter, the
            // first that findChildren lists is taken.
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            if (!mnemonic.isEmpty() && mnemonic[0].key() == key.key() && button->isVisible() && button->isEnabled())
                return button;
        }
        return nullptr;
    }

    QWidget& window_;
};

class ArrowFocusOrder : public QObject {
public:
    // The order must not be empty, and its controls must already be in their window, which becomes
    // the owner. Raw pointers are kept, so the controls must live as long as the window.
    explicit ArrowFocusOrder(const std::vector<QWidget*>& order) : QObject(order.front()->window()), order_(order)
    {
        for (QWidget* control : order_) {
            // A line edit needs Left and Right for its caret: arrows can move the focus into it
            // but not out.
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
        // Stepping back by count - 1 avoids a negative remainder: with four controls, Left at
        // index 0 gives (0 + 3) % 4 = 3, and Right at index 3 gives (3 + 1) % 4 = 0.
        const std::ptrdiff_t step = (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) ? 1 : count - 1;
        // With the Tab reason a line edit selects its text as it gets the focus.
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
        // The new press passes through this same filter, which lets Left and Right by, so it does
        // not recurse. Shift+Up arrives as Shift+Left and extends the selection.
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
        // The first FocusIn uses up the filter, whatever its reason. It is unhooked at once so
        // that no further FocusIn reaches it, and deleted later because its own eventFilter is
        // still running.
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
        // Keypad Enter carries KeypadModifier, which this mask leaves out, so it counts as plain
        // Enter.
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
        // Swallowing the event keeps QDialog's closeEvent from calling reject(), which would set
        // Qt's own result.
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
