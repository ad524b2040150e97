// The program as a whole: the texts of its two failure boxes, the options
// the Windows program adds to the platform the user chose, and its start
// without any display, where it reads no command-line argument.

#include <QOperatingSystemVersion>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "application.h"
#include "failed_start.h"
#include "platform/platform_options.h"

// The text cases come as pairs of slots: a _data slot fills a table of inputs and expected
// results, and Qt Test runs the slot of the same name once for each row, where QFETCH reads the
// columns by name. The last slot has no table and runs the built program as a child process,
// judging it by exit code and output. The slots share no state, so each can run alone.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void errorBoxText_data();
    void errorBoxText();
    void lastChanceText_data();
    void lastChanceText();
    void windowsPlatformOptions_data();
    void windowsPlatformOptions();
    void noDisplayEndsWithOneLineAndExitCodeOne();
};

void ProgramTest::windowsPlatformOptions_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("handed");
    // Null, blank and the bare platform name all end in the same text, so an empty choice still
    // selects windows with both options.
    QTest::newRow("none") << QByteArray() << QByteArray("windows:fontengine=freetype:darkmode=2");
    QTest::newRow("blank") << QByteArray(" ") << QByteArray("windows:fontengine=freetype:darkmode=2");
    QTest::newRow("the platform alone") << QByteArray("windows") << QByteArray("windows:fontengine=freetype:darkmode=2");
    QTest::newRow("an option of the user's")
        << QByteArray("windows:dpiawareness=1") << QByteArray("windows:dpiawareness=1:fontengine=freetype:darkmode=2");
    // An option is added only if its key is absent: darkmode=1 stays, so fontengine=freetype alone
    // is appended.
    QTest::newRow("the user's dark mode")
        << QByteArray("windows:darkmode=1") << QByteArray("windows:darkmode=1:fontengine=freetype");
    // The platform name matches in any letter case and is handed on as typed.
    QTest::newRow("the user's font engine")
        << QByteArray("Windows:fontengine=native") << QByteArray("Windows:fontengine=native:darkmode=2");
    // Commas in the windows entry come out as colons, and the fontengine found after one counts as
    // given and is not added again.
    QTest::newRow("options after a comma")
        << QByteArray("windows:dialogs=xp,fontengine=freetype") << QByteArray("windows:dialogs=xp:fontengine=freetype:darkmode=2");
    QTest::newRow("a comma after the name")
        << QByteArray("windows,darkmode=1") << QByteArray("windows:darkmode=1:fontengine=freetype");
    QTest::newRow("commas alone") << QByteArray("windows,dpiawareness=1,fontengine=native")
                                  << QByteArray("windows:dpiawareness=1:fontengine=native:darkmode=2");
    // The pieces are an empty one, darkmode=0 and another empty one; the empty ones vanish instead
    // of leaving doubled colons.
    QTest::newRow("empty options between separators")
        << QByteArray("windows:,darkmode=0,") << QByteArray("windows:darkmode=0:fontengine=freetype");
    // Semicolons separate alternatives. Only the windows entry is rewritten, so the comma in the
    // offscreen entry must survive.
    QTest::newRow("a comma after another platform's name")
        << QByteArray("offscreen,configfile=a.json;windows,altgr")
        << QByteArray("offscreen,configfile=a.json;windows:altgr:fontengine=freetype:darkmode=2");
    QTest::newRow("both given") << QByteArray("windows:darkmode=0:fontengine=freetype")
                                << QByteArray("windows:darkmode=0:fontengine=freetype");
    QTest::newRow("another platform") << QByteArray("offscreen:configfile=a.json")
                                      << QByteArray("offscreen:configfile=a.json");
    QTest::newRow("alternatives") << QByteArray("offscreen;windows:altgr")
                                  << QByteArray("offscreen;windows:altgr:fontengine=freetype:darkmode=2");
}

// What the Windows program hands Qt as its platform for what the user chose.
void ProgramTest::windowsPlatformOptions()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, handed);
    QCOMPARE(vantrel::WithWindowsPlatformOptions(chosen), handed);
}

// The rows fix which last characters get a period: those above it in character order do, while the
// period itself and those below it do not.
void ProgramTest::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("digit") << "Error 5" << "Error 5.";
    // The slash is U+002F and the period U+002E, so this row pins the boundary from above, as the
    // hyphen, U+002D, does from below.
    QTest::newRow("slash, just above the period") << "a/" << "a/.";
    QTest::newRow("non-ASCII letter") << "Maß" << "Maß.";
    QTest::newRow("period") << "Done." << "Done.";
    QTest::newRow("exclamation mark") << "Stop!" << "Stop!";
    QTest::newRow("parenthesis") << "(none)" << "(none)";
    QTest::newRow("comma") << "a," << "a,";
    QTest::newRow("hyphen") << "a-" << "a-";
    QTest::newRow("blank") << "a " << "a ";
    QTest::newRow("empty") << "" << "";
}

void ProgramTest::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(vantrel::ErrorBoxText(message), text);
}

void ProgramTest::lastChanceText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    // The address 0x1A2BC appears as eight upper-case hexadecimal digits, padded with zeros.
    const QString head = QStringLiteral("Exception std::bad_alloc in module vantrel at 0001A2BC.\n");
    QTest::newRow("letter") << "std::bad_alloc" << head + "std::bad_alloc.";
    QTest::newRow("period") << "Out of memory." << head + "Out of memory.";
    // Unlike in ErrorBoxText, only a final period prevents another one here.
    QTest::newRow("exclamation mark gets one") << "Stop!" << head + "Stop!.";
    QTest::newRow("empty") << "" << head;
    // The limit covers the heading too: its 56 characters, line break included, leave room for 967
    // of the 2000 x's, and the closing period is cut off.
    QTest::newRow("cut at 1023 characters") << QString(2000, QLatin1Char('x')) << (head + QString(2000, 'x')).left(1023);
}

void ProgramTest::lastChanceText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(vantrel::LastChanceText(QStringLiteral("std::bad_alloc"), QStringLiteral("vantrel"), 0x1A2BC, message),
             text);
}

// Qt would abort; the program says so in one line. Were "-platform
// offscreen" read, it would start and keep running instead.
void ProgramTest::noDisplayEndsWithOneLineAndExitCodeOne()
{
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        QSKIP("Windows always has a desktop: a platform that fails to start is reported in a message box, "
              "which tools/windows-check answers");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // This also replaces a platform the test run itself may have set, such as offscreen, which
    // would need no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANTREL_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    const bool finished = program.waitForFinished(20000);
    // QVERIFY leaves the slot when it fails, so a program still running is killed before it.
    if (!finished)
        program.kill();
    QVERIFY(finished);
    // The exit code means something only after a normal exit; an abort would show here as a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    // The whole error stream is compared, so an additional warning line fails the test as well.
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("vantrel: cannot open a display: no window system is available\n"));
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

// This main creates no GUI application, so the test itself needs no display.
QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
