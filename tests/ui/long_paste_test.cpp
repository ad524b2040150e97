// Texts far beyond a line edit's default limit of 32,767 characters, pasted
// through the clipboard into a real field: the field holds the whole text,
// keys typed after it still land, and each key release converts the whole
// text into exactly the texts that vantrel-probe answers for the same update.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStyleHints>

#include "paint_counter.h"
#include "probe_text.h"
#include "probe_values.h"
#include "program_state.h"
#include "ui_test_main.h"

namespace {

QLineEdit* Field(int index)
{
    return index == 0 ? Form1->Edit1 : index == 1 ? Form1->Edit2 : Form1->Edit3;
}

// A double and a field text in the forms of the probe's commands.
QByteArray Hex(double value)
{
    return QByteArray::fromStdString(vantrel::probe::FormatDouble(value));
}

QByteArray Quoted(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return QByteArray::fromStdString(vantrel::probe::QuoteText({bytes.constData(), std::size_t(bytes.size())}));
}

// The probe's answer to the update that a key release in source runs now:
// the stored lengths as they are, the three field texts as they are.
QString ProbeUpdate(int source)
{
    static const char* const units[] = {"mm", "inch", "mil"};
    const vantrel::StoredLengths& lengths = vantrel::Lengths;
    const QByteArray commands =
        "set " + Hex(lengths.MmValue) + ' ' + Hex(lengths.InchValue) + ' ' + Hex(lengths.MilValue) + "\nupdate " +
        units[source] + " 0 " + Quoted(Field(0)->text()) + ' ' + Quoted(Field(1)->text()) + ' ' +
        Quoted(Field(2)->text()) + '\n';
    QProcess probe;
    probe.start(QStringLiteral(VANTREL_PROBE), {});
    if (!probe.waitForStarted())
        return QStringLiteral("the probe did not start");
    probe.write(commands);
    probe.closeWriteChannel();
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return QStringLiteral("the probe failed: ") + QString::fromLatin1(probe.readAllStandardError());
    const QList<QByteArray> answers = probe.readAllStandardOutput().split('\n');
    return answers.size() > 1 ? QString::fromLatin1(answers[1]) : QStringLiteral("no answer to the update");
}

// The two other fields' texts from a probe answer
// `ok MM INCH MIL UNIT "TEXT" UNIT "TEXT"`, in field order.
QStringList ProbeTexts(const QString& answer)
{
    static const QRegularExpression form(QStringLiteral(R"re(^ok \S+ \S+ \S+ \w+ "([^"\\]*)" \w+ "([^"\\]*)"$)re"));
    const QRegularExpressionMatch match = form.match(answer);
    return match.hasMatch() ? QStringList{match.captured(1), match.captured(2)} : QStringList{answer};
}

QStringList OtherFieldTexts(int source)
{
    QStringList texts;
    for (int i = 0; i < 3; ++i) {
        if (i != source)
            texts << Field(i)->text();
    }
    return texts;
}

// Presses the key in the source field, asks the probe for the update that
// the key's release runs, from the state right before it, and releases the
// key; gives the probe's texts for the two other fields.
QStringList StrokeAskingProbe(int source, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyPress(Field(source), key, modifiers);
    const QStringList expected = ProbeTexts(ProbeUpdate(source));
    QTest::keyRelease(Field(source), key, modifiers);
    return expected;
}

// Paint events that reach the field while the program waits for input for
// two blink periods of the desktop's caret.
int IdleRepaints(QLineEdit& field, int desktopFlashTime)
{
    QCoreApplication::processEvents();
    PaintCounter paints;
    paints.Watch(&field);
    QTest::qWait(2 * desktopFlashTime + 100);
    return paints.Count(&field);
}

} // namespace

class LongPasteTest : public QObject {
    Q_OBJECT

private slots:
    void pastedTextIsHeldWholeAndConverted_data();
    void pastedTextIsHeldWholeAndConverted();
    void caretStandsStillInALongText();
    void cleanup();
};

void LongPasteTest::cleanup()
{
    for (int i = 0; i < 3; ++i)
        Field(i)->setText(QStringLiteral("0"));
    QGuiApplication::clipboard()->clear();
}

void LongPasteTest::pastedTextIsHeldWholeAndConverted_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("converted"); // the two other fields, trimmed
    QTest::addColumn<char>("typed");            // a key typed at the end then
    QTest::addColumn<QStringList>("typedOn");   // the two other fields after it, trimmed

    const QString blanks(1048572, QLatin1Char(' '));
    QTest::newRow("1 MiB: blanks, then 25.4 mm") << 0 << blanks + QStringLiteral("25.4")
                                                 << QStringList{"1.0000", "1000"} << '8'
                                                 << QStringList{"1.0031", "1003"};
    QTest::newRow("1 MiB: blanks, then 1000 mil") << 2 << blanks + QStringLiteral("1000")
                                                  << QStringList{"25.400", "1.0000"} << '8'
                                                  << QStringList{"254.203", "10.0080"};
    QTest::newRow("0., 40,000 zeros, then 254e40003 mm")
        << 0 << QStringLiteral("0.") + QString(40000, QLatin1Char('0')) + QStringLiteral("254e40003")
        << QStringList{"10.0000", "10000"} << ' ' << QStringList{"10.0000", "10000"};
}

void LongPasteTest::pastedTextIsHeldWholeAndConverted()
{
    // The paste and the typed key go to the focused field.
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(int, source);
    QFETCH(QString, pasted);
    QFETCH(QStringList, converted);
    QFETCH(char, typed);
    QFETCH(QStringList, typedOn);
    QVERIFY(pasted.size() > 32767);

    QLineEdit* field = Field(source);
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    const QStringList probeAfterPaste = StrokeAskingProbe(source, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text().size(), pasted.size());
    QVERIFY(field->text() == pasted); // QCOMPARE would print a mebibyte
    QCOMPARE(OtherFieldTexts(source), probeAfterPaste);
    for (QString& text : converted)
        text = text.rightJustified(12);
    QCOMPARE(OtherFieldTexts(source), converted);

    QTest::keyClick(field, Qt::Key_End);
    const QStringList probeAfterTyping = StrokeAskingProbe(source, Qt::Key(typed));
    QVERIFY(field->text() == pasted + QLatin1Char(typed));
    QCOMPARE(OtherFieldTexts(source), probeAfterTyping);
    for (QString& text : typedOn)
        text = text.rightJustified(12);
    QCOMPARE(OtherFieldTexts(source), typedOn);
}

// Every repaint of a field lays out its whole text: with a pasted mebibyte
// in the focused field a blinking caret would keep the idle program busy.
void LongPasteTest::caretStandsStillInALongText()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QStyleHints* hints = QGuiApplication::styleHints();
    const int desktop = hints->cursorFlashTime();
    QVERIFY(desktop > 0);
    QLineEdit* longField = Field(0);
    longField->setFocus(Qt::TabFocusReason);
    longField->selectAll();
    QGuiApplication::clipboard()->setText(QString(1048572, QLatin1Char(' ')) + QStringLiteral("25.4"));
    QTest::keyClick(longField, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(longField->text().size(), 1048576);
    QCOMPARE(hints->cursorFlashTime(), 0);
    QCOMPARE(IdleRepaints(*longField, desktop), 0);

    // The caret blinks again where the text is short: in another field, and
    // in this one once the long text is gone.
    Field(1)->setFocus(Qt::TabFocusReason);
    QCOMPARE(hints->cursorFlashTime(), desktop);
    QVERIFY(IdleRepaints(*Field(1), desktop) >= 2);
    longField->setFocus(Qt::TabFocusReason);
    QCOMPARE(hints->cursorFlashTime(), 0);
    longField->selectAll();
    QTest::keyClick(longField, Qt::Key_1);
    QCOMPARE(longField->text(), QStringLiteral("1"));
    QCOMPARE(hints->cursorFlashTime(), desktop);
}

VANTREL_UI_TEST_MAIN(LongPasteTest)
#include "long_paste_test.moc"
