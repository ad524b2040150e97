// Key-to-screen latency of the main window: from the release of a key in
// Edit1 to the end of the repainting of Edit2 and Edit3, which the release
// has rewritten, in the fixed and in the precise form. The key goes in
// through the window as the platform would hand it over; painting happens
// into the window's backing store (Qt's offscreen platform by default).
//
// Run: key_latency_bench [Qt Test options], e.g. -median 9 for the median of
// nine runs of each case. Besides Qt Test's mean time per release, the end
// of the run prints the median, the 99th percentile and the slowest of all
// single releases of each case, in elapsed time and in the time the thread
// spent on a processor: where the two part, the thread was waiting for a
// processor that others held.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

#include "latency_tools.h"

namespace {

constexpr qint64 PaintDeadlineMs = 1000;

struct Release {
    qint64 elapsedNs = 0;
    qint64 cpuNs = 0;
};

// "median …, 99th percentile …, slowest …" of the values in milliseconds.
QString Spread(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&values](double share) {
        const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
        return static_cast<double>(values[index]) / 1e6;
    };
    return QString::asprintf("median %.3f ms, 99th percentile %.3f ms, slowest %.3f ms", at(0.5), at(0.99), at(1.0));
}

} // namespace

class KeyLatencyBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keyReleaseToRepaintedFields_data();
    void keyReleaseToRepaintedFields();
    void cleanupTestCase();

private:
    // One release in Edit1 holding "25.4"; false when the two other fields
    // were not repainted within the deadline.
    bool ReleaseAndWaitForPaint();

    PaintCounter paints_;
    // Each single release, by case.
    std::map<QByteArray, std::vector<Release>> releases_;
};

void KeyLatencyBench::initTestCase()
{
    paints_.Watch(Form1->Edit2);
    paints_.Watch(Form1->Edit3);
    QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
}

void KeyLatencyBench::keyReleaseToRepaintedFields_data()
{
    QTest::addColumn<bool>("precise");
    QTest::newRow("fixed") << false;
    QTest::newRow("precise") << true;
}

void KeyLatencyBench::keyReleaseToRepaintedFields()
{
    QFETCH(bool, precise);
    Form1->CheckBox1->setChecked(precise);
    Form1->Edit1->setText(QStringLiteral("25.4"));
    QVERIFY(ReleaseAndWaitForPaint());
    QCOMPARE(Form1->Edit3->text().trimmed(),
             precise ? QStringLiteral("1.00000000000000E+0003") : QStringLiteral("1000"));

    std::vector<Release>& releases = releases_[QTest::currentDataTag()];
    QElapsedTimer elapsed;
    QBENCHMARK {
        elapsed.start();
        const qint64 cpuStart = ThreadCpuNs();
        QVERIFY(ReleaseAndWaitForPaint());
        releases.push_back({elapsed.nsecsElapsed(), ThreadCpuNs() - cpuStart});
    }
}

void KeyLatencyBench::cleanupTestCase()
{
    for (const auto& [name, releases] : releases_) {
        std::vector<qint64> elapsed;
        std::vector<qint64> cpu;
        for (const Release& release : releases) {
            elapsed.push_back(release.elapsedNs);
            cpu.push_back(release.cpuNs);
        }
        qInfo("%s, %zu releases: elapsed %s; on the processor %s", name.constData(), releases.size(),
              qPrintable(Spread(elapsed)), qPrintable(Spread(cpu)));
    }
}

bool KeyLatencyBench::ReleaseAndWaitForPaint()
{
    // A field given the text it holds is not repainted; the two fields hold
    // the start text before each release, so that each release changes them.
    Form1->Edit2->setText(QStringLiteral("0"));
    Form1->Edit3->setText(QStringLiteral("0"));
    const std::vector<QWidget*> others{Form1->Edit2, Form1->Edit3};
    const std::vector<int> counts = paints_.Counts(others);
    QTest::keyRelease(Form1->windowHandle(), Qt::Key_4);
    return paints_.WaitForPaint(others, counts, PaintDeadlineMs);
}

int main(int argc, char** argv)
{
    UseOffscreenUnlessSet();
    vantrel::Application application(argc, argv);
    if (!ShowMainWindow(application))
        return 2;
    KeyLatencyBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "key_latency_bench.moc"
