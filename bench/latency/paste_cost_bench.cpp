// Cost of a long text pasted into a field of the main window: blanks, then
// "25.4", of the given size, through the clipboard into Edit1 by Ctrl+V.
// Measured in each round, from a field holding "0" again:
//   paste:  the press of Ctrl+V until Edit1 is repainted (the paste itself);
//   update: the release of V until Edit2 and Edit3 are repainted (reading
//           the whole text and converting it);
//   typing: the press of one more key at the end of the long text until
//           Edit1 is repainted, then its release until Edit2 and Edit3 are.
// Each figure is elapsed time, with the time the thread spent on a
// processor beside it. After the last round the window is left alone for
// ten seconds with the long text in Edit1, and the run counts Edit1's
// repaints and the share of that time the thread was busy. The end of the
// run gives the process's peak resident memory (VmHWM) before the first
// paste and at the end.
//
// Run: paste_cost_bench [--from-other-client] [MEBIBYTES [ROUNDS]]
// (default: 1 MiB, 5 rounds) on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise. With --from-other-client, on X11 only, a
// second process of the benchmark owns the clipboard, so that each paste
// includes the transfer of the text between two X clients, as a paste from
// another program does.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "latency_tools.h"

namespace {

constexpr qint64 PaintDeadlineMs = 600'000;
constexpr double IdleMs = 10'000;

struct Span {
    double elapsedMs = 0;
    double cpuMs = 0;
};

struct Round {
    Span paste;
    Span update;
    Span typingPress;
    Span typingRelease;
};

class Stopwatch {
public:
    Stopwatch() : cpuStart_(ThreadCpuNs()) { elapsed_.start(); }

    Span Read() const
    {
        return {static_cast<double>(elapsed_.nsecsElapsed()) / 1e6,
                static_cast<double>(ThreadCpuNs() - cpuStart_) / 1e6};
    }

private:
    QElapsedTimer elapsed_;
    qint64 cpuStart_;
};

// A key pressed or released through the window, as the platform hands it
// over, timed until fields are repainted.
bool TimeKey(QTest::KeyAction action, Qt::Key key, Qt::KeyboardModifiers modifiers, const PaintCounter& paints,
             const std::vector<QWidget*>& fields, Span& span)
{
    const std::vector<int> counts = paints.Counts(fields);
    const Stopwatch watch;
    if (action == QTest::Press)
        QTest::keyPress(Form1->windowHandle(), key, modifiers);
    else
        QTest::keyRelease(Form1->windowHandle(), key, modifiers);
    const bool painted = paints.WaitForPaint(fields, counts, PaintDeadlineMs);
    span = watch.Read();
    return painted;
}

// The field's text without its blanks, or the text's size when it is long.
QString Shown(const QLineEdit* field)
{
    return field->text().size() > 40 ? QStringLiteral("%1 characters").arg(field->text().size())
                                     : field->text().trimmed();
}

bool Expect(const QLineEdit* field, const QString& expected)
{
    if (Shown(field) == expected)
        return true;
    std::fprintf(stderr, "%s holds %s, expected %s\n", qPrintable(field->objectName()), qPrintable(Shown(field)),
                 qPrintable(expected));
    return false;
}

QString PeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(R"(VmHWM:\s*(\d+) kB)")).match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? QStringLiteral("%1 MiB").arg(match.captured(1).toDouble() / 1024, 0, 'f', 1)
                            : QStringLiteral("unknown");
}

QString PastedText(int mebibytes)
{
    return QString(qsizetype{mebibytes} * 1024 * 1024 - 4, QLatin1Char(' ')) + QStringLiteral("25.4");
}

// The other client: owns the clipboard with the text until it is ended.
int OwnClipboard(QApplication& application, int mebibytes)
{
    QGuiApplication::clipboard()->setText(PastedText(mebibytes));
    if (!QGuiApplication::clipboard()->ownsClipboard())
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}

bool RunRound(const QString& pasted, bool fromOtherClient, const PaintCounter& paints, Round& round)
{
    for (QLineEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3})
        field->setText(QStringLiteral("0"));
    Form1->Edit1->setFocus(Qt::TabFocusReason);
    Form1->Edit1->selectAll();
    if (!fromOtherClient)
        QGuiApplication::clipboard()->setText(pasted);
    QCoreApplication::processEvents();

    const std::vector<QWidget*> edit1{Form1->Edit1};
    const std::vector<QWidget*> others{Form1->Edit2, Form1->Edit3};
    const QString size = QStringLiteral("%1 characters").arg(pasted.size());
    return TimeKey(QTest::Press, Qt::Key_V, Qt::ControlModifier, paints, edit1, round.paste) &&
           Expect(Form1->Edit1, size) &&
           TimeKey(QTest::Release, Qt::Key_V, Qt::ControlModifier, paints, others, round.update) &&
           Expect(Form1->Edit2, QStringLiteral("1.0000")) && Expect(Form1->Edit3, QStringLiteral("1000")) &&
           TimeKey(QTest::Press, Qt::Key_8, Qt::NoModifier, paints, edit1, round.typingPress) &&
           TimeKey(QTest::Release, Qt::Key_8, Qt::NoModifier, paints, others, round.typingRelease) &&
           Expect(Form1->Edit2, QStringLiteral("1.0031")) && Expect(Form1->Edit3, QStringLiteral("1003"));
}

void Report(const char* what, std::vector<Span> spans)
{
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.elapsedMs < b.elapsedMs; });
    std::printf("%-44s median %9.1f ms (processor %9.1f ms), slowest %9.1f ms\n", what,
                spans[spans.size() / 2].elapsedMs, spans[spans.size() / 2].cpuMs, spans.back().elapsedMs);
}

} // namespace

int main(int argc, char** argv)
{
    UseOffscreenUnlessSet();
    vantrel::Application application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const bool ownClipboard = !arguments.isEmpty() && arguments.first() == QLatin1String("--own-clipboard");
    const bool fromOtherClient = !arguments.isEmpty() && arguments.first() == QLatin1String("--from-other-client");
    if (ownClipboard || fromOtherClient)
        arguments.removeFirst();
    bool ok = true;
    const int mebibytes = arguments.size() > 0 ? arguments[0].toInt(&ok) : 1;
    bool roundsOk = true;
    const int rounds = arguments.size() > 1 ? arguments[1].toInt(&roundsOk) : 5;
    if (!ok || !roundsOk || mebibytes < 1 || mebibytes > 1024 || rounds < 1 || arguments.size() > 2) {
        std::fprintf(stderr,
                     "usage: paste_cost_bench [--from-other-client] [MEBIBYTES (1-1024) [ROUNDS (1 or more)]]\n");
        return 2;
    }
    if (ownClipboard)
        return OwnClipboard(application, mebibytes);
    if (fromOtherClient && QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "--from-other-client needs X11 (QT_QPA_PLATFORM=xcb and a DISPLAY)\n");
        return 2;
    }
    QProcess owner;
    if (fromOtherClient) {
        owner.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--own-clipboard"), QString::number(mebibytes)});
        if (!owner.waitForReadyRead(60'000) || !owner.readAll().startsWith("ready")) {
            std::fprintf(stderr, "the other client did not take the clipboard\n");
            return 1;
        }
    }
    if (!ShowMainWindow(application))
        return 2;

    PaintCounter paints;
    for (QWidget* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3})
        paints.Watch(field);
    const QString pasted = PastedText(mebibytes);
    const QString memoryBefore = PeakMemory();

    std::vector<Round> all;
    for (int i = 0; i < rounds; ++i) {
        Round round;
        if (!RunRound(pasted, fromOtherClient, paints, round)) {
            std::fprintf(stderr, "round %d failed (a field was not repainted within %lld s, or is wrong)\n", i + 1,
                         PaintDeadlineMs / 1000);
            return 1;
        }
        all.push_back(round);
    }

    const auto spans = [&all](Span Round::*member) {
        std::vector<Span> result;
        for (const Round& round : all)
            result.push_back(round.*member);
        return result;
    };
    std::printf("%d MiB of blanks and \"25.4\" pasted into Edit1 from %s, %d rounds, platform %s\n", mebibytes,
                fromOtherClient ? "another client" : "its own clipboard", rounds,
                qPrintable(QGuiApplication::platformName()));
    Report("Ctrl+V press until Edit1 repainted", spans(&Round::paste));
    Report("V release until Edit2, Edit3 repainted", spans(&Round::update));
    Report("next key press until Edit1 repainted", spans(&Round::typingPress));
    Report("its release until Edit2, Edit3 repainted", spans(&Round::typingRelease));

    // The long text stays in Edit1, where the caret blinks.
    const int paintsBefore = paints.Count(Form1->Edit1);
    const Stopwatch idle;
    {
        // Waits in the event loop, as the program does between the user's keys.
        QEventLoop loop;
        QTimer::singleShot(IdleMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const Span idleSpan = idle.Read();
    std::printf("then %.0f s without input: Edit1 repainted %d times, the thread on a processor %.0f %% of the time\n",
                idleSpan.elapsedMs / 1000, paints.Count(Form1->Edit1) - paintsBefore,
                100 * idleSpan.cpuMs / idleSpan.elapsedMs);
    std::printf("peak resident memory: %s before the first paste, %s at the end\n", qPrintable(memoryBefore),
                qPrintable(PeakMemory()));
    if (fromOtherClient) {
        owner.kill();
        owner.waitForFinished();
    }
    return 0;
}
