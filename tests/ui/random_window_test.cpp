// The main window under a long run of random key and mouse events, every
// key release checked against the conversion core (window_driver.h). A run
// is repeatable: VANTREL_RANDOM_SEED gives its seed and VANTREL_RANDOM_ACTIONS
// its length; a failed run names both and its last actions.

#include <QElapsedTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <limits>

#include "random_user.h"

namespace {

constexpr std::uint32_t DefaultSeed = 6021;
constexpr unsigned DefaultActions = 10000;
constexpr std::size_t RecentActions = 20;

// A run's setting from the environment: the fallback when the variable is
// unset or empty, else its text as a decimal number from least to most.
// Anything else (a sign, a blank, an exponent, a group separator, too many
// digits) is no setting, and the run must not go on with another one.
struct Setting {
    quint64 value = 0;
    QString error;
};

Setting SettingFromText(const char* name, const QString& text, quint64 fallback, quint64 least, quint64 most)
{
    if (text.isEmpty())
        return {fallback, {}};
    bool ok = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const quint64 value = ok ? text.toULongLong(&ok) : 0;
    if (ok && value >= least && value <= most)
        return {value, {}};
    return {0, QStringLiteral("%1=\"%2\" is not a whole number from %3 to %4 in decimal digits")
                   .arg(QLatin1String(name), text)
                   .arg(least)
                   .arg(most)};
}

Setting EnvironmentSetting(const char* name, quint64 fallback, quint64 least, quint64 most)
{
    return SettingFromText(name, qEnvironmentVariable(name), fallback, least, most);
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
    void settingsAreReadStrictly_data();
    void settingsAreReadStrictly();
    void randomActions();
};

void RandomWindowTest::initTestCase()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    testHandler = qInstallMessageHandler(DropSizeHintNotices);
}

void RandomWindowTest::settingsAreReadStrictly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("least");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<bool>("valid");
    const quint64 most = std::numeric_limits<std::uint32_t>::max();
    QTest::newRow("unset") << QString() << quint64{0} << quint64{7} << true;
    QTest::newRow("zero") << QStringLiteral("0") << quint64{0} << quint64{0} << true;
    QTest::newRow("leading zeros") << QStringLiteral("0042") << quint64{0} << quint64{42} << true;
    QTest::newRow("largest") << QStringLiteral("4294967295") << quint64{0} << most << true;
    QTest::newRow("one beyond") << QStringLiteral("4294967296") << quint64{0} << quint64{0} << false;
    QTest::newRow("beyond 64 bits") << QStringLiteral("18446744073709551616") << quint64{0} << quint64{0} << false;
    QTest::newRow("below the least") << QStringLiteral("0") << quint64{1} << quint64{0} << false;
    for (const char* text : {"abc", "-1", "+1", "1e5", "100,000", "100.0", " 5", "5 ", "0x10", "\u0665"})
        QTest::newRow(text) << QString::fromUtf8(text) << quint64{0} << quint64{0} << false;
}

// Every invalid text gives a message that names the variable and its text.
void RandomWindowTest::settingsAreReadStrictly()
{
    QFETCH(QString, text);
    QFETCH(quint64, least);
    QFETCH(quint64, value);
    QFETCH(bool, valid);
    const Setting setting =
        SettingFromText("VANTREL_RANDOM_SEED", text, 7, least, std::numeric_limits<std::uint32_t>::max());
    QCOMPARE(setting.error.isEmpty(), valid);
    if (valid)
        QCOMPARE(setting.value, value);
    else
        QVERIFY2(setting.error.startsWith(QStringLiteral("VANTREL_RANDOM_SEED=\"%1\" ").arg(text)),
                 qPrintable(setting.error));
}

void RandomWindowTest::randomActions()
{
    const Setting seedSetting =
        EnvironmentSetting("VANTREL_RANDOM_SEED", DefaultSeed, 0, std::numeric_limits<std::uint32_t>::max());
    const Setting actionsSetting =
        EnvironmentSetting("VANTREL_RANDOM_ACTIONS", DefaultActions, 1, std::numeric_limits<unsigned>::max());
    for (const Setting& setting : {seedSetting, actionsSetting}) {
        if (!setting.error.isEmpty())
            QFAIL(qPrintable(setting.error));
    }
    const auto seed = static_cast<std::uint32_t>(seedSetting.value);
    const auto actions = static_cast<unsigned>(actionsSetting.value);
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
