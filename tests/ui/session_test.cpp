// One whole life of the program through its real windows: start, conversions
// in both forms, the About window opened and closed, the error box raised and
// dismissed, and the end by the close button with the windows destroyed by
// the application object. Built with VANTREL_SANITIZE, LeakSanitizer checks
// at the exit of this process that none of it leaked (tools/leak-check).

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui_test_main.h"

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void wholeSessionEndsWithExitCodeZero();
};

namespace {

void Type(const QString& keys)
{
    for (const QChar key : keys)
        QTest::keyClick(Focus(), key.toLatin1());
}

// Runs inside the message loop, as a user of the running program would.
void Session(QStringList& seen)
{
    ModalWatcher watcher([&seen](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else {
            seen << (modal == AboutBox ? QStringLiteral("About window") : modal->objectName());
            QTest::keyClick(Focus(), Qt::Key_Return);
        }
    });
    Type(QStringLiteral("2"));
    seen << Form1->Edit2->text();
    QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
    Stroke(Qt::Key_Tab);
    seen << Form1->Edit2->text();
    Stroke(Qt::Key_H, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([] { return Form1->isActiveWindow() && Focus(); }));
    Type(QStringLiteral("1e400"));
    QVERIFY(QTest::qWaitFor([] { return Form1->isActiveWindow() && Focus(); }));
    Stroke(Qt::Key_Backspace);
    seen << Form1->Edit2->text();
    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
}

} // namespace

void SessionTest::wholeSessionEndsWithExitCodeZero()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QStringList seen;
    QTimer::singleShot(0, [&seen] { Session(seen); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
    watchdog.start(10000);

    QCOMPARE(vantrel::Application::Instance().Run(), 0);
    QVERIFY(!Form1->isVisible());
    QCOMPARE(seen, QStringList({"      0.0787", " 7.87401574803150E-0002", "About window",
                                "Floating point overflow.", " 3.93700787401575E+0038"}));
}

VANTREL_UI_TEST_MAIN(SessionTest)
#include "session_test.moc"
