// The main window under a long run of random key and mouse events, every
// key release checked against the conversion core (window_driver.h). A run
// is repeatable: VANTREL_RANDOM_SEED gives its seed and VANTREL_RANDOM_ACTIONS
// its length; a failed run names both and its last actions.

#include <QElapsedTimer>

#include <cstdint>
#include <cstdio>
#include <deque>

#include "random_user.h"

namespace {

constexpr std::uint32_t DefaultSeed = 6021;
constexpr unsigned DefaultActions = 10000;
constexpr std::size_t RecentActions = 20;

unsigned EnvironmentNumber(const char* name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

QtMessageHandler testHandler = nullptr;

// Qt's offscreen platform notes at every message box that it passes no size
// hints on; a long run would bury its own report under them.
void DropSizeHintNotices(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        testHandler(type, context, text);
}

} // namespace

class RandomWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomActions();
};

void RandomWindowTest::initTestCase()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    testHandler = qInstallMessageHandler(DropSizeHintNotices);
}

void RandomWindowTest::randomActions()
{
    const std::uint32_t seed = EnvironmentNumber("VANTREL_RANDOM_SEED", DefaultSeed);
    const unsigned actions = EnvironmentNumber("VANTREL_RANDOM_ACTIONS", DefaultActions);
    QCOMPARE(Focus(), Form1->Edit1);

    std::mt19937 random(seed);
    WindowDriver driver(random);
    RandomUser user(driver, random);
    std::deque<QString> recent;
    QElapsedTimer elapsed;
    elapsed.start();
    for (unsigned i = 1; i <= actions; ++i) {
        recent.push_back(user.Act());
        if (recent.size() > RecentActions)
            recent.pop_front();
        if (QTest::currentTestFailed()) {
            // Straight to the error stream: Qt Test stops passing messages on
            // after a few thousand.
            std::fprintf(stderr, "failed at action %u of seed %u; replay with VANTREL_RANDOM_SEED=%u "
                                 "VANTREL_RANDOM_ACTIONS=%u; the last actions:\n", i, seed, seed, i);
            for (const QString& action : recent)
                std::fprintf(stderr, "    %s\n", qPrintable(action));
            return;
        }
        // The message loop runs between two actions of a user.
        QCoreApplication::processEvents();
    }

    const WindowDriver::Counts& totals = driver.Totals();
    qInfo().noquote() << QStringLiteral("seed %1: %2 actions, %3 key and mouse events, %4 conversions, %5 overflow "
                                        "boxes, %6 releases that converted nothing, %7 About showings, %8 ms")
                             .arg(seed)
                             .arg(actions)
                             .arg(totals.events)
                             .arg(totals.updates)
                             .arg(totals.overflowBoxes)
                             .arg(totals.quietReleases)
                             .arg(totals.aboutShowings)
                             .arg(elapsed.elapsed());
    QVERIFY(totals.overflowBoxes > 0);
    QVERIFY(totals.updates > 0);
}

VANTREL_UI_TEST_MAIN(RandomWindowTest)
#include "random_window_test.moc"
