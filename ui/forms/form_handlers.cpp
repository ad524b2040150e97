#include "forms/form_handlers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "forms/error_report.h"

namespace vantrel {

namespace {

// A field's key releases, and its context menu, opened as the field would
// open it but watched, so that a key released into it reaches the handler.
class KeyUpDispatch : public QObject {
public:
    KeyUpDispatch(QLineEdit& field, Handler handler) : QObject(&field), field_(field), handler_(std::move(handler))
    {
        field.installEventFilter(this);
    }

    void KeyUp(const QKeyEvent& key)
    {
        if (key.isAutoRepeat() || ErrorReport::Instance().TakeKeyPressedDuringErrorBox(key))
            return;
        CallHandler([&] { handler_(&field_); });
    }

    bool IsFocus() const { return &field_ == QApplication::focusWidget(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& field_;
    Handler handler_;
};

// The Menu key opens the field's menu as it goes down; the menu then holds
// the keyboard and takes the key's release, which still belongs to the field.
class MenuKeyRelease : public QObject {
public:
    MenuKeyRelease(QMenu& menu, KeyUpDispatch& field) : QObject(&menu), field_(field)
    {
        menu.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && field_.IsFocus()) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.key() == Qt::Key_Menu)
                field_.KeyUp(key);
        }
        return false;
    }

private:
    KeyUpDispatch& field_;
};

bool KeyUpDispatch::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
        if (IsFocus())
            KeyUp(static_cast<const QKeyEvent&>(*event));
        return false;
    case QEvent::ContextMenu: {
        QMenu* menu = field_.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        new MenuKeyRelease(*menu, *this);
        menu->popup(static_cast<const QContextMenuEvent&>(*event).globalPos());
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void OnKeyUp(QLineEdit& field, Handler handler)
{
    new KeyUpDispatch(field, std::move(handler));
}

void OnClick(QAbstractButton& button, Handler handler)
{
    QObject::connect(&button, &QAbstractButton::clicked, &button,
                     [&button, handler = std::move(handler)] { CallHandler([&] { handler(&button); }); });
}

} // namespace vantrel
