#pragma once

// The controls' hints, shown in a tooltip window of the program's own: the
// pointer must rest 500 ms over a control with a hint before it shows; it
// shows for 2500 ms, just below the pointer, and hides at once when the
// pointer leaves the control or at any key, mouse button or wheel. After a
// hint has shown, moving onto another control with a hint while the first
// one's display time still runs shows that one at once, for the full 2500 ms.
// Qt's own tooltip (QToolTip) would not do: told to hide, it keeps its window
// up a moment longer.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <memory>

class QApplication;
class QLabel;
class QWidget;

namespace vantrel {

class Hints : public QObject {
public:
    // Watches every event of the application and times the pointer's rest
    // and the hint's display with precise timers; Qt's own timing of the
    // rest the program's style switches off (program_style.h).
    explicit Hints(QApplication& application);
    ~Hints() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Rested();
    void Show(QWidget* control, const QPoint& pointer);
    // Hides the window; with followOn, the next control entered while the
    // display time runs shows its hint at once.
    void Hide(bool followOn);

    std::unique_ptr<QLabel> window_;
    QTimer rest_;
    QPoint restingAt_;
    QTimer displayTime_;
    QPointer<QWidget> control_;
    bool followOn_ = false;
};

} // namespace vantrel
