// The controls' hints: the text that shows, what hides it at once, the hint
// that follows on from one control to the next, and the rest and display
// times.

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWheelEvent>

#include "ui_test_main.h"

namespace {

// When the hint window shows and hides, on one clock, and the interval of
// the program's timer whose end showed or hid it.
class HintTimes : public QObject {
public:
    HintTimes()
    {
        clock_.start();
        qApp->installEventFilter(this);
    }
    ~HintTimes() override { qApp->removeEventFilter(this); }

    qint64 Now() const { return clock_.elapsed(); }
    qint64 Shown() const { return shown_; }
    qint64 Hidden() const { return hidden_; }
    // -1 when no timer's end showed or hid it.
    int ShownAfter() const { return shownAfter_; }
    int HiddenAfter() const { return hiddenAfter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A timer's end is handed to the timer here, so that what it runs is
        // known to run at the end of that timer.
        if (auto* timer = qobject_cast<QTimer*>(watched); timer && event->type() == QEvent::Timer) {
            QTimer* outer = ending_;
            ending_ = timer;
            timer->event(event);
            ending_ = outer;
            return true;
        }
        const auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->windowType() == Qt::ToolTip) {
            const int after = ending_ ? ending_->interval() : -1;
            if (event->type() == QEvent::Show) {
                shown_ = clock_.elapsed();
                shownAfter_ = after;
            } else if (event->type() == QEvent::Hide) {
                hidden_ = clock_.elapsed();
                hiddenAfter_ = after;
            }
        }
        return false;
    }

private:
    QElapsedTimer clock_;
    qint64 shown_ = -1;
    qint64 hidden_ = -1;
    int shownAfter_ = -1;
    int hiddenAfter_ = -1;
    QTimer* ending_ = nullptr;
};

} // namespace

class HintsTest : public QObject {
    Q_OBJECT

private slots:
    void toolTipShowsHint_data();
    void toolTipShowsHint();
    void toolTipShowsTextBeforeBarAndFollowsAtOnce();
    void toolTipHidesAtOnce_data();
    void toolTipHidesAtOnce();
    void toolTipFollowsOntoPictureAndStays();
    void toolTipRestAndDisplayTimes();
    void cleanup();
};

void HintsTest::cleanup()
{
    BackToTheStateAfterStart();
}

void HintsTest::toolTipShowsHint_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Image1", "Edit1", "Edit2", "Edit3", "BitBtn2", "BitBtn3", "CheckBox1"})
        QTest::newRow(name) << name;
}

// A hint shows as the tooltip at once when asked for, and a key press,
// even of Shift alone, hides it at once.
void HintsTest::toolTipShowsHint()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(QString, name);
    QWidget* control = Form1->findChild<QWidget*>(name);
    AskForHint(control);
    QCOMPARE(ShownHint(), control->toolTip());
    QTest::keyPress(Focus(), Qt::Key_Shift);
    QVERIFY(ShownHint().isNull());
    QTest::keyRelease(Focus(), Qt::Key_Shift);
}

// Only the part of a hint before the first "|" shows; while a tooltip shows,
// moving onto another control with a hint shows that one without delay.
void HintsTest::toolTipShowsTextBeforeBarAndFollowsAtOnce()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    VANTREL_REQUIRE_POINTER_EVENTS_AT_ONCE();
    const QString hint = Form1->Edit1->toolTip();
    Form1->Edit1->setToolTip(QStringLiteral("kurz|ausführlich"));
    AskForHint(Form1->Edit1);
    Form1->Edit1->setToolTip(hint);
    QCOMPARE(ShownHint(), QStringLiteral("kurz"));

    QTest::mouseMove(Form1->Edit2, QPoint(10, 10));
    QCOMPARE(ShownHint(), Form1->Edit2->toolTip());
    QTest::keyClick(Focus(), Qt::Key_Shift);
    QVERIFY(ShownHint().isNull());
}

void HintsTest::toolTipHidesAtOnce_data()
{
    QTest::addColumn<int>("event");
    QTest::newRow("pointer leaves") << int(QEvent::Leave);
    QTest::newRow("key press") << int(QEvent::KeyPress);
    QTest::newRow("mouse button") << int(QEvent::MouseButtonPress);
    QTest::newRow("wheel") << int(QEvent::Wheel);
}

void HintsTest::toolTipHidesAtOnce()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(int, event);
    if (event == QEvent::Leave)
        VANTREL_REQUIRE_POINTER_EVENTS_AT_ONCE();
    const QPoint inside(10, 5);
    QTest::mouseMove(Form1->CheckBox1, inside);
    AskForHint(Form1->CheckBox1);
    QCOMPARE(ShownHint(), Form1->CheckBox1->toolTip());
    switch (event) {
    case QEvent::Leave:
        QTest::mouseMove(Form1->Label1, QPoint(2, 2));
        break;
    case QEvent::KeyPress:
        QTest::keyPress(Focus(), Qt::Key_A);
        break;
    case QEvent::MouseButtonPress:
        QTest::mousePress(Form1->CheckBox1, Qt::RightButton, Qt::NoModifier, inside);
        break;
    default: {
        QWheelEvent wheel(inside, Form1->CheckBox1->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form1->CheckBox1, &wheel);
    }
    }
    QVERIFY(ShownHint().isNull());
    if (event == QEvent::KeyPress)
        QTest::keyRelease(Focus(), Qt::Key_A);
    else if (event == QEvent::MouseButtonPress)
        QTest::mouseRelease(Form1->CheckBox1, Qt::RightButton, Qt::NoModifier, inside);
}

// From a field whose hint shows straight onto the picture: the picture's
// hint shows at once and stays until its display time is up.
void HintsTest::toolTipFollowsOntoPictureAndStays()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    VANTREL_REQUIRE_POINTER_EVENTS_AT_ONCE();
    HintTimes times;
    QTest::mouseMove(Form1->Edit1, QPoint(20, 10));
    AskForHint(Form1->Edit1);
    QCOMPARE(ShownHint(), Form1->Edit1->toolTip());
    QTest::mouseMove(Form1->Image1, QPoint(60, 10));
    QElapsedTimer shown;
    shown.start();
    QCOMPARE(ShownHint(), Form1->Image1->toolTip());
    QTest::qWait(1000);
    QCOMPARE(ShownHint(), Form1->Image1->toolTip());
    QTRY_VERIFY_WITH_TIMEOUT(ShownHint().isNull(), 5000);
    QVERIFY2(shown.elapsed() >= 2400, qPrintable(QString::number(shown.elapsed())));
    QCOMPARE(times.HiddenAfter(), 2500);
}

// The pointer rests 500 ms before a hint shows, which then shows 2500 ms:
// the hint shows at the end of the program's timer of 500 ms and hides at
// the end of one of 2500 ms, which pins both times from both sides without
// slack, since a loaded machine makes a timer late but leaves its interval
// as set. Neither time comes early, as Qt's coarse timers let them by up to
// 5 %; on the clock they come only late, by how much depends on the load.
void HintsTest::toolTipRestAndDisplayTimes()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QTest::mouseMove(Form1->Label2, QPoint(2, 2));
    QTest::keyClick(Focus(), Qt::Key_Shift); // no hint shows or follows on
    HintTimes times;
    const qint64 moved = times.Now();
    QTest::mouseMove(Form1->Edit3, QPoint(30, 10));
    QTRY_COMPARE_WITH_TIMEOUT(ShownHint(), Form1->Edit3->toolTip(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(ShownHint().isNull(), 5000);
    QVERIFY2(times.Shown() - moved >= 500, qPrintable(QString::number(times.Shown() - moved)));
    QVERIFY2(times.Hidden() - times.Shown() >= 2500, qPrintable(QString::number(times.Hidden() - times.Shown())));
    QCOMPARE(times.ShownAfter(), 500);
    QCOMPARE(times.HiddenAfter(), 2500);
}

VANTREL_UI_TEST_MAIN(HintsTest)
#include "hints_test.moc"
