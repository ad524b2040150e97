// The main window under a real X server, driven as a user drives it: keys
// and pointer moves go through the server (xdotool), so the server's own
// auto-repeat, keyboard grabs and pointer crossings are the real ones. The
// key holds run while processes of the test's own keep every core busy, so
// that the program reads its events late.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>

#include <memory>
#include <vector>

#include "platform/key_repeat.h"
#include "ui_test_main.h"

namespace {

// Runs xdotool to its end while the program goes on handling its events.
bool Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted())
        return false;
    if (!QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000))
        return false;
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

bool MovePointer(QWidget* widget, QPoint local)
{
    const QPoint global = widget->mapToGlobal(local);
    return Xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// One busy loop a core, each a shell of its own, ended by its process id
// when the object goes.
class BusyCores {
public:
    BusyCores()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            auto& loop = loops_.emplace_back(std::make_unique<QProcess>());
            loop->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            loop->waitForStarted();
        }
    }
    ~BusyCores()
    {
        for (auto& loop : loops_) {
            loop->kill();
            loop->waitForFinished();
        }
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> loops_;
};

// The hint that shows when the pointer's arrival reaches a control, after
// the program's own handling of it.
class HintAtEnter : public QObject {
public:
    explicit HintAtEnter(QWidget* control) : control_(control) { control->installEventFilter(this); }
    ~HintAtEnter() override { control_->removeEventFilter(this); }
    bool Entered() const { return entered_; }
    QString Hint() const { return hint_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Enter && !entered_) {
            entered_ = true;
            hint_ = ShownHint();
        }
        return false;
    }

private:
    QWidget* control_;
    bool entered_ = false;
    QString hint_;
};

// Marks the two other fields stale, so that the next update shows in both.
void MarkOtherFieldsStale()
{
    Form1->Edit2->setText(QStringLiteral("stale"));
    Form1->Edit3->setText(QStringLiteral("stale"));
}

} // namespace

class X11InputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void heldKeyUpdatesOnceAtItsRelease_data();
    void heldKeyUpdatesOnceAtItsRelease();
    void releaseUpdates_data();
    void releaseUpdates();
    void hintsFollowThePointer();
    void cleanup();
};

void X11InputTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Asked for by the program at its start, not by the test.
    QVERIFY2(vantrel::DetectableAutoRepeatIsOn(), "the program runs without the server's detectable auto-repeat");
    QVERIFY2(Xdotool({QStringLiteral("version")}), "xdotool is missing (Debian package xdotool)");
}

void X11InputTest::cleanup()
{
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    for (QLineEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3})
        field->setText(QStringLiteral("0"));
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->Edit1->setFocus(Qt::TabFocusReason);
}

void X11InputTest::heldKeyUpdatesOnceAtItsRelease_data()
{
    QTest::addColumn<QString>("key"); // the key's name for xdotool
    QTest::addColumn<QString>("after"); // Edit1's text once the key is up
    QTest::newRow("Backspace") << "BackSpace" << "";
    QTest::newRow("digit") << "5" << "1234567890123456789555";
    QTest::newRow("arrow") << "Left" << "1234567890123456789";
}

// The server repeats the key while it is down; the update runs once, when
// the key really comes up, however late the program reads its events.
void X11InputTest::heldKeyUpdatesOnceAtItsRelease()
{
    QFETCH(QString, key);
    QFETCH(QString, after);
    QLineEdit* field = Form1->Edit1;
    field->setText(QStringLiteral("1234567890123456789"));
    field->setFocus(Qt::TabFocusReason);
    field->deselect();
    field->end(false);
    MarkOtherFieldsStale();
    QSignalSpy inchChanges(Form1->Edit2, &QLineEdit::textChanged);
    QSignalSpy milChanges(Form1->Edit3, &QLineEdit::textChanged);
    qsizetype changesWhileDown = 0;
    {
        BusyCores busy;
        QVERIFY(Xdotool({QStringLiteral("keydown"), key}));
        QTest::qWait(3000);
        changesWhileDown = inchChanges.size() + milChanges.size();
        QVERIFY(Xdotool({QStringLiteral("keyup"), key}));
        QTRY_VERIFY_WITH_TIMEOUT(inchChanges.size() > 0 && milChanges.size() > 0, 10000);
    }
    QTest::qWait(300);
    QCOMPARE(changesWhileDown, 0);
    QCOMPARE(inchChanges.size(), 1);
    QCOMPARE(milChanges.size(), 1);
    // The key did repeat: the text or the caret moved more than one step.
    if (key == QLatin1String("Left")) {
        QVERIFY(field->cursorPosition() < 17);
        QCOMPARE(field->text(), after);
    } else if (after.isEmpty())
        QCOMPARE(field->text(), after);
    else
        QVERIFY(field->text().startsWith(after));
}

void X11InputTest::releaseUpdates_data()
{
    QTest::addColumn<QString>("keys"); // xdotool's key names
    QTest::addColumn<bool>("menu"); // the field's context menu opens
    QTest::newRow("Menu key") << "Menu" << true;
    QTest::newRow("Alt+5 types nothing") << "alt+5" << false;
    QTest::newRow("Alt+X types nothing") << "alt+x" << false;
}

// Keys whose release reaches some other window than the field, or whose
// press types nothing, still convert at their release.
void X11InputTest::releaseUpdates()
{
    QFETCH(QString, keys);
    QFETCH(bool, menu);
    Form1->Edit1->setText(QStringLiteral("2"));
    Form1->Edit1->end(false);
    MarkOtherFieldsStale();
    QVERIFY(Xdotool({QStringLiteral("key"), keys}));
    QTRY_COMPARE(Form1->Edit3->text(), QStringLiteral("          79"));
    QCOMPARE(Form1->Edit1->text(), QStringLiteral("2"));
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("      0.0787"));
    QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr, menu);
}

// Real pointer moves: the hint waits for the pointer to rest, follows from a
// field straight onto the picture, stays there until its time is up, and
// hides the moment the pointer leaves its control.
void X11InputTest::hintsFollowThePointer()
{
    QVERIFY(MovePointer(Form1->Edit1, QPoint(40, 10)));
    QTRY_COMPARE_WITH_TIMEOUT(ShownHint(), Form1->Edit1->toolTip(), 3000);
    HintAtEnter picture(Form1->Image1);
    QVERIFY(MovePointer(Form1->Image1, QPoint(60, 10)));
    QElapsedTimer shown;
    shown.start();
    // Already there when the pointer's arrival reaches the picture, not
    // after the pointer has rested.
    QTRY_VERIFY(picture.Entered());
    QCOMPARE(picture.Hint(), Form1->Image1->toolTip());
    QTest::qWait(1000);
    QCOMPARE(ShownHint(), Form1->Image1->toolTip());
    QTRY_VERIFY_WITH_TIMEOUT(ShownHint().isNull(), 3000);
    QVERIFY2(shown.elapsed() >= 2000, qPrintable(QString::number(shown.elapsed())));

    QVERIFY(MovePointer(Form1->CheckBox1, QPoint(20, 8)));
    QTRY_COMPARE_WITH_TIMEOUT(ShownHint(), Form1->CheckBox1->toolTip(), 3000);
    // The window background below the check box has no hint.
    QVERIFY(MovePointer(Form1->CheckBox1, QPoint(20, 24)));
    QVERIFY(QTest::qWaitFor([] { return !Form1->CheckBox1->underMouse(); }));
    QVERIFY(ShownHint().isNull());
}

VANTREL_UI_TEST_MAIN(X11InputTest)
#include "x11_input_test.moc"
