#pragma once

// Hands a window's events to its handlers and gives the window the keyboard
// behaviour of the platform's forms where Qt's differs. Every handler runs
// inside CallHandler, so a failure reaches the error report, never Qt.

#include <QObject>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QPoint;
class QWidget;

namespace vantrel {

class FormEvents : public QObject {
public:
    using Handler = std::function<void(QObject* sender)>;

    // Watches the form and every control it holds at this moment.
    explicit FormEvents(QWidget& form);

    // Runs handler once for each key released in field, also the Menu key
    // released into the field's context menu; a key held down with
    // auto-repeat counts once, at its final release.
    void OnKeyUp(QWidget* field, Handler handler);
    void OnClick(QAbstractButton* button, Handler handler);

    // While a control of order that takes no arrow keys itself has the focus,
    // the arrow keys move the focus through order, tab stop or not.
    void SetArrowOrder(std::vector<QWidget*> order);

    // A modal dialog's keys: Enter presses the default button only without
    // Shift, Ctrl or Alt; Esc does nothing; the close box gives the cancel result.
    void UseDialogKeys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QWidget* focus, const QKeyEvent& key);
    void KeyRelease(QObject* watched, const QKeyEvent& key);
    void OpenContextMenu(QLineEdit& field, const QPoint& globalPos);
    QWidget* FieldOfMenu(QObject* object) const;
    bool MoveFocusByArrow(QWidget* focus, int key);
    QAbstractButton* MnemonicButton(int key) const;

    QWidget& form_;
    std::map<QObject*, Handler> keyUp_;
    std::vector<QWidget*> arrowOrder_;
    bool dialogKeys_ = false;
    bool entered_ = false;
};

} // namespace vantrel
