// What a screen reader is told beyond what it reads itself: the lengths that
// a key release wrote, and the About window's name and version. The event
// that each platform's Qt hands to its bridge, its text, and when it is sent.

#include <QAccessible>
#include <QElapsedTimer>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>

#include <vector>

#include "forms/spoken_result.h"
#include "platform/announcement.h"
#include "ui_test_main.h"

namespace {

struct Heard {
    QString text;
    qint64 atMs;
};

QElapsedTimer sinceStart;
std::vector<Heard> heard;
// Text changes reported by objects that offer a screen reader no text to
// ask for, which the platform's bridge warns of.
int textChangesWithoutText = 0;

// Takes the place of the platform's bridge while an assistive technology
// is said to listen.
void Listen(QAccessibleEvent* event)
{
    const QString text = vantrel::AnnouncedText(*event);
    if (!text.isEmpty())
        heard.push_back({text, sinceStart.elapsed()});
    const auto type = event->type();
    if (type == QAccessible::TextInserted || type == QAccessible::TextRemoved || type == QAccessible::TextUpdated) {
        QAccessibleInterface* source = event->accessibleInterface();
        if (!source || !source->textInterface())
            ++textChangesWithoutText;
    }
}

// What the platform's bridge does when an assistive technology registers or
// goes away.
void SetListening(bool listening)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

constexpr qint64 PauseMs = vantrel::SpokenResult::Pause.count();
// How late a timer may fire on a machine that other work keeps busy.
constexpr qint64 LateMs = 1500;

void Type(const QString& keys)
{
    for (const QChar key : keys)
        Stroke(static_cast<Qt::Key>(key.toUpper().unicode()));
}

} // namespace

class AnnouncementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void lengthsSpoken_data();
    void lengthsSpoken();
    void spokenOncePausedAfterTheLastRelease();
    void releasesWithinThePauseAreOneResult();
    void sameResultNotSpokenAgain();
    void nothingKeptWhileNobodyListens();
    void aboutWindowSaysItsNameAndVersion();
    void errorBoxAddsNothing();
};

void AnnouncementTest::initTestCase()
{
    sinceStart.start();
    QAccessible::installUpdateHandler(Listen);
}

void AnnouncementTest::init()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    SetListening(true);
    QVERIFY(QAccessible::isActive());
    BackToTheStateAfterStart();
    // What the start-up state's releases may have left waiting is let go.
    QTest::qWait(static_cast<int>(PauseMs) + 100);
    heard.clear();
}

void AnnouncementTest::cleanup()
{
    QCOMPARE(textChangesWithoutText, 0);
    BackToTheStateAfterStart();
    QTest::qWait(static_cast<int>(PauseMs) + 100);
    heard.clear();
}

void AnnouncementTest::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
    SetListening(false);
}

void AnnouncementTest::lengthsSpoken_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("precise");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("2 mm") << "Edit1" << false << "2" << "0.0787 inch, 79 mil";
    QTest::newRow("25.4 mm") << "Edit1" << false << "25.4" << "1.0000 inch, 1000 mil";
    QTest::newRow("1 inch") << "Edit2" << false << "1" << "25.400 mm, 1000 mil";
    QTest::newRow("1000 mil") << "Edit3" << false << "1000" << "25.400 mm, 1.0000 inch";
    QTest::newRow("2 mm, precise") << "Edit1" << true << "2"
                                   << "7.87401574803150E-0002 inch, 7.87401574803150E+0001 mil";
    QTest::newRow("1 inch, precise") << "Edit2" << true << "1"
                                     << "2.54000000000000E+0001 mm, 1.00000000000000E+0003 mil";
}

// Typed in one go, each number is answered once, with the two texts as the
// fields show them less their padding, in the fields' order.
void AnnouncementTest::lengthsSpoken()
{
    QFETCH(QString, field);
    QFETCH(bool, precise);
    QFETCH(QString, typed);
    QFETCH(QString, spoken);
    auto* edit = Form1->findChild<QLineEdit*>(field);
    Form1->CheckBox1->setChecked(precise);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    Type(typed);
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), size_t(1), static_cast<int>(PauseMs + LateMs));
    QCOMPARE(heard.front().text, spoken);
    QTest::qWait(static_cast<int>(PauseMs));
    QCOMPARE(heard.size(), size_t(1));
}

// The fields are written at the release; the lengths are spoken no sooner
// than the pause after it, and not much later.
void AnnouncementTest::spokenOncePausedAfterTheLastRelease()
{
    // Taken before the key goes down, so no later than its release.
    const qint64 released = sinceStart.elapsed();
    Type(QStringLiteral("2"));
    QCOMPARE(Form1->Edit2->text().trimmed(), QStringLiteral("0.0787"));
    QCOMPARE(Form1->Edit3->text().trimmed(), QStringLiteral("79"));
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), size_t(1), static_cast<int>(PauseMs + LateMs));
    QVERIFY2(heard.front().atMs - released >= PauseMs, qPrintable(QString::number(heard.front().atMs - released)));
    QVERIFY2(heard.front().atMs - released < PauseMs + LateMs, qPrintable(QString::number(heard.front().atMs - released)));
}

// Keys that follow each other within the pause make one result: only the
// last release's lengths are spoken, a pause after it.
void AnnouncementTest::releasesWithinThePauseAreOneResult()
{
    const int gapMs = static_cast<int>(PauseMs * 2 / 3);
    Type(QStringLiteral("2"));
    QTest::qWait(gapMs);
    Type(QStringLiteral("5"));
    QTest::qWait(gapMs);
    QVERIFY(heard.empty());
    Type(QStringLiteral("."));
    const qint64 released = sinceStart.elapsed();
    Type(QStringLiteral("4"));
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), size_t(1), static_cast<int>(PauseMs + LateMs));
    QCOMPARE(heard.front().text, QStringLiteral("1.0000 inch, 1000 mil"));
    QVERIFY(heard.front().atMs - released >= PauseMs);
    QTest::qWait(static_cast<int>(PauseMs));
    QCOMPARE(heard.size(), size_t(1));
}

// A release that writes what was last spoken (a caret key, Shift) says
// nothing new; a changed result is spoken again.
void AnnouncementTest::sameResultNotSpokenAgain()
{
    Type(QStringLiteral("2"));
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), size_t(1), static_cast<int>(PauseMs + LateMs));
    Stroke(Qt::Key_Left);
    Stroke(Qt::Key_Shift);
    QTest::qWait(static_cast<int>(PauseMs + 200));
    QCOMPARE(heard.size(), size_t(1));
    Stroke(Qt::Key_End);
    Type(QStringLiteral("5"));
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), size_t(2), static_cast<int>(PauseMs + LateMs));
    QCOMPARE(heard.back().text, QStringLiteral("0.9843 inch, 984 mil"));
}

// What is typed while no assistive technology listens is not spoken when
// one starts listening afterwards.
void AnnouncementTest::nothingKeptWhileNobodyListens()
{
    SetListening(false);
    Type(QStringLiteral("2"));
    QCOMPARE(Form1->Edit3->text().trimmed(), QStringLiteral("79"));
    SetListening(true);
    QTest::qWait(static_cast<int>(PauseMs + 300));
    QVERIFY(heard.empty());
}

// Each opening of the About window, once it has the focus.
void AnnouncementTest::aboutWindowSaysItsNameAndVersion()
{
    int openings = 0;
    ModalWatcher watcher([&](QWidget*) {
        ++openings;
        QTRY_COMPARE_WITH_TIMEOUT(heard.size(), size_t(openings), static_cast<int>(LateMs));
        AboutBox->OKButton->click();
    });
    Stroke(Qt::Key_H, Qt::AltModifier);
    Stroke(Qt::Key_H, Qt::AltModifier);
    QCOMPARE(watcher.Count(), 2);
    // The release of the last H converts in the field, which is spoken too.
    QTest::qWait(static_cast<int>(PauseMs + 200));
    const auto about = std::count_if(heard.begin(), heard.end(), [](const Heard& said) {
        return said.text == QStringLiteral("Vantrel, Version: 1.0.1");
    });
    QCOMPARE(about, 2);
    QCOMPARE(heard.front().text, QStringLiteral("Vantrel, Version: 1.0.1"));
}

// The error box is read out as a box; a release that fails leaves no
// earlier result waiting to be spoken over it or after it. Its message
// reports no change of a text that a reader could not ask for (cleanup).
void AnnouncementTest::errorBoxAddsNothing()
{
    Form1->Edit2->setFocus(Qt::TabFocusReason);
    Form1->Edit2->selectAll();
    QString message;
    QPointer<QWidget> shownBox;
    ModalWatcher watcher([&](QWidget* box) {
        shownBox = box;
        message = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::qWait(static_cast<int>(PauseMs + 200));
        QTest::keyClick(Focus(), Qt::Key_Return);
    });
    Type(QStringLiteral("1e307"));
    QCOMPARE(watcher.Count(), 1);
    QCOMPARE(message, QStringLiteral("Floating point overflow."));
    QTest::qWait(static_cast<int>(PauseMs + 200));
    QVERIFY(heard.empty());
    // Closed, the box stays until the next one, so that what a reader still
    // asks about it can be answered.
    QVERIFY(shownBox);
    QVERIFY(!shownBox->isVisible());
    QVERIFY(QAccessible::queryAccessibleInterface(shownBox)->isValid());
}

VANTREL_UI_TEST_MAIN(AnnouncementTest)
#include "announcement_test.moc"
