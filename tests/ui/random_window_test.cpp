// The main window under a long run of random key and mouse events, every
// key release checked against the conversion core (window_driver.h). A run
// is repeatable: VANTREL_RANDOM_SEED gives its seed and VANTREL_RANDOM_ACTIONS
// its length; a failed run names both and its last actions.

#include <QElapsedTimer>

#include <cstdint>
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

} // namespace

class RandomWindowTest : public QObject {
    Q_OBJECT

private slots:
    void randomActions();
};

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
            qWarning().noquote() << QStringLiteral("failed at action %1 of seed %2; replay with "
                                                   "VANTREL_RANDOM_SEED=%2 VANTREL_RANDOM_ACTIONS=%1; last actions:")
                                        .arg(i)
                                        .arg(seed);
            for (const QString& action : recent)
                qWarning().noquote() << "  " << action;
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
