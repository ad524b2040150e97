/*
 * Turns each simulated key or mouse event into a before-and-after check: Take records the window,
 * the event is sent, and the window is compared with the prediction. Only SendRelease predicts a
 * conversion, by running UpdateFromField on a copy of model_, which becomes the new model once the
 * real lengths match. While an event runs, the watcher may call Dismiss, which reports back
 * through errorBoxes_, counts_ and unexpectedModals_. A key that closed a modal window waits in
 * heldFromModal_, and the public methods send its release last, when their own checks have passed.
 */
#include "window_driver.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <cstdio>

#include "overflow.h"
#include "program_state.h"

namespace {

// Index order is mm, inch, mil, as in UnitOf and FieldOf; an index above 1 gives Edit3, so callers
// rule out -1 first.
QLineEdit* Field(int index)
{
    return index == 0 ? Form1->Edit1 : index == 1 ? Form1->Edit2 : Form1->Edit3;
}

int FieldIndex(const QWidget* widget)
{
    for (int i = 0; i < 3; ++i) {
        if (Field(i) == widget)
            return i;
    }
    return -1;
}

vantrel::LengthUnit UnitOf(int field)
{
    return field == 0 ? vantrel::LengthUnit::luMm : field == 1 ? vantrel::LengthUnit::luInch
                                                               : vantrel::LengthUnit::luMil;
}

int FieldOf(vantrel::LengthUnit unit)
{
    return unit == vantrel::LengthUnit::luMm ? 0 : unit == vantrel::LengthUnit::luInch ? 1 : 2;
}

QStringList FieldTexts()
{
    return {Form1->Edit1->text(), Form1->Edit2->text(), Form1->Edit3->text()};
}

// The field texts as the window hands them to the core.
std::string Latin1(const QString& text)
{
    return text.toLatin1().toStdString();
}

// Exact for every stored value, the sign of zero included.
QString LengthsText(const vantrel::StoredLengths& lengths)
{
    // The longest finite value, such as -0x1.fffffffffffffp+1023, takes 24 characters, so three of
    // them with two blanks and the terminator need 75 of the 96 bytes.
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "%a %a %a", lengths.MmValue, lengths.InchValue, lengths.MilValue);
    return QString::fromLatin1(text.data());
}

// The mnemonic of the help button: with Alt from anywhere, alone from a
// control that takes no typed characters.
bool OpensAbout(const Key& key, Qt::KeyboardModifiers held, const QWidget* focus)
{
    // Ctrl rules the mnemonic out even when Alt is held too.
    if (key.key != Qt::Key_H || (held & Qt::ControlModifier))
        return false;
    return (held & Qt::AltModifier) || FieldIndex(focus) < 0;
}

} // namespace

// Upper and lower case share one key code and differ only in the text: 'a' and 'A' both give
// Key_A, with "a" or "A" as text.
Key CharacterKey(char character)
{
    Qt::Key key = Qt::Key_Space;
    if (character >= '0' && character <= '9')
        key = Qt::Key(Qt::Key_0 + (character - '0'));
    else if (character >= 'a' && character <= 'z')
        key = Qt::Key(Qt::Key_A + (character - 'a'));
    else if (character >= 'A' && character <= 'Z')
        key = Qt::Key(Qt::Key_A + (character - 'A'));
    else if (character == '.')
        key = Qt::Key_Period;
    else if (character == '-')
        key = Qt::Key_Minus;
    else if (character == '+')
        key = Qt::Key_Plus;
    return {key, QString(QLatin1Char(character))};
}

Key ControlKey(Qt::Key key)
{
    const char ascii = QTest::keyToAscii(key);
    return {key, ascii != 0 ? QString(QLatin1Char(ascii)) : QString()};
}

// model_ starts as a copy of the global lengths, so from here on they may change only through this
// driver's events; otherwise the next release fails its first comparison. The watcher's callback
// holds this, so the driver must stay at its address. watcher_ is declared last and so is
// destroyed before the members Dismiss uses.
WindowDriver::WindowDriver(std::mt19937& random)
    : random_(random), model_(vantrel::Lengths), watcher_([this](QWidget* modal) { Dismiss(modal); })
{
}

// Tries each text by itself with a fresh scratch, so an overflow belongs to exactly that field and
// neither model_ nor the window's lengths are touched. With several such fields the lowest index
// is returned.
int WindowDriver::OverflowingField() const
{
    const QStringList texts = FieldTexts();
    for (int i = 0; i < 3; ++i) {
        vantrel::StoredLengths scratch;
        try {
            vantrel::ReadFields(scratch, Latin1(texts[i]), "", "");
        } catch (const vantrel::EOverflow&) {
            return i;
        }
    }
    return -1;
}

WindowDriver::Snapshot WindowDriver::Take() const
{
    Snapshot snapshot{Focus(), FieldTexts(), Form1->CheckBox1->isChecked(), LengthsText(vantrel::Lengths), 0, 0, {}};
    // Caret and selection exist only for a field; for another control they stay 0 and empty, and
    // SendRelease does not compare them.
    if (const int field = FieldIndex(snapshot.focus); field >= 0) {
        snapshot.cursor = Field(field)->cursorPosition();
        snapshot.selectionStart = Field(field)->selectionStart();
        snapshot.selected = Field(field)->selectedText();
    }
    return snapshot;
}

// Only the update writes the other fields and the stored lengths; changedField
// is the field that the event itself may edit, or -1.
void WindowDriver::CheckNothingConverted(const Snapshot& before, int changedField, bool checked)
{
    const QStringList texts = FieldTexts();
    for (int i = 0; i < 3; ++i) {
        if (i != changedField)
            QCOMPARE(texts[i], before.texts[i]);
    }
    QCOMPARE(LengthsText(vantrel::Lengths), before.lengths);
    CheckWindow(checked);
}

// The check box changes only when clicked or when Space is released on it,
// the window stays open, and no modal window but the two known ones comes up.
void WindowDriver::CheckWindow(bool checked)
{
    // unexpectedModals_ is never reset, so one unknown modal window fails this check after every
    // later event too.
    QCOMPARE(Form1->CheckBox1->isChecked(), checked);
    QVERIFY(Form1->isVisible());
    QCOMPARE(unexpectedModals_, 0);
}

void WindowDriver::Press(const Key& key, Qt::KeyboardModifiers held, bool autoRepeat)
{
    // A failed QCOMPARE or QVERIFY returns only from the function it stands in. Each step that
    // follows a nested check therefore asks currentTestFailed, and after a first failure no more
    // events are sent.
    if (QTest::currentTestFailed())
        return;
    const Snapshot before = Take();
    QVERIFY(before.focus);
    const bool opensAbout = OpensAbout(key, held, before.focus);
    const int aboutBefore = counts_.aboutShowings;
    const std::size_t boxesBefore = errorBoxes_.size();

    QTest::simulateEvent(before.focus, true, key.key, held, key.text, autoRepeat);
    ++counts_.events;

    if (opensAbout) {
        WaitForMainWindow();
        // Closing the about box must give the focus back to the control that had it, or later keys
        // would go elsewhere.
        QCOMPARE(Focus(), before.focus);
    }
    QCOMPARE(counts_.aboutShowings - aboutBefore, opensAbout ? 1 : 0);
    QCOMPARE(errorBoxes_.size(), boxesBefore);
    // The focused field may have taken the typed character, so it alone is left out; from another
    // control FieldIndex gives -1 and all three fields are compared.
    CheckNothingConverted(before, FieldIndex(before.focus), before.checked);
    if (!QTest::currentTestFailed())
        ReleaseKeysFromModalWindows();
}

// Kept apart from SendRelease because ReleaseKeysFromModalWindows calls that one itself; going
// through Release there would nest the loop.
void WindowDriver::Release(const Key& key, Qt::KeyboardModifiers held, bool autoRepeat)
{
    if (QTest::currentTestFailed())
        return;
    SendRelease(key, held, autoRepeat);
    if (!QTest::currentTestFailed())
        ReleaseKeysFromModalWindows();
}

void WindowDriver::SendRelease(const Key& key, Qt::KeyboardModifiers held, bool autoRepeat)
{
    const Snapshot before = Take();
    QVERIFY(before.focus);
    // Catches lengths that changed between two events, before they could be mistaken for the
    // effect of this release.
    QCOMPARE(LengthsText(model_), before.lengths);
    const int source = FieldIndex(before.focus);
    // The release of a key that went down while the error box was up
    // belonged to the box and converts nothing.
    const bool mended = !autoRepeat && pressedInErrorBox_.erase(key.key) > 0;
    // An auto-repeat release does not reach the erase above, so the key stays in
    // pressedInErrorBox_ until its real release uses the entry up.
    const bool converts = source >= 0 && !autoRepeat && !mended;
    // isDown has to be read before the event, since the release itself lifts the button. Space
    // pressed elsewhere and released on the check box finds it not down and toggles nothing.
    const bool toggles = before.focus == Form1->CheckBox1 && key.key == Qt::Key_Space && !autoRepeat &&
                         Form1->CheckBox1->isDown();

    // The prediction works on a copy. On overflow the texts stay as they were, while
    // expectedLengths keeps whatever UpdateFromField had stored before it threw, and the window
    // must show the same.
    vantrel::StoredLengths expectedLengths = model_;
    QStringList expectedTexts = before.texts;
    bool overflow = false;
    if (converts) {
        try {
            const auto texts =
                vantrel::UpdateFromField(expectedLengths, UnitOf(source), Latin1(before.texts[0]),
                                         Latin1(before.texts[1]), Latin1(before.texts[2]), before.checked);
            for (const auto& [unit, text] : texts) {
                const std::string_view view = text.View();
                expectedTexts[FieldOf(unit)] = QString::fromLatin1(view.data(), qsizetype(view.size()));
            }
        } catch (const vantrel::EOverflow&) {
            overflow = true;
        }
    }
    const std::size_t boxesBefore = errorBoxes_.size();

    QTest::simulateEvent(before.focus, false, key.key, held, key.text, autoRepeat);
    ++counts_.events;

    // The count is read straight after the event, so the box must already have been recorded by
    // Dismiss when simulateEvent returns.
    if (errorBoxes_.size() != boxesBefore) {
        WaitForMainWindow();
        QCOMPARE(Focus(), before.focus);
    }
    QCOMPARE(errorBoxes_.size() - boxesBefore, std::size_t(overflow ? 1 : 0));
    if (overflow) {
        // back() is valid here: the comparison above returns unless exactly one box was added.
        QCOMPARE(errorBoxes_.back().text, QStringLiteral("Floating point overflow."));
        QCOMPARE(errorBoxes_.back().caption, QStringLiteral("Vantrel"));
        ++counts_.overflowBoxes;
    } else if (converts) {
        ++counts_.updates;
    } else {
        ++counts_.quietReleases;
    }
    QCOMPARE(FieldTexts(), expectedTexts);
    // The release must leave caret and selection in the source field where they were, even when
    // the other fields are rewritten.
    if (source >= 0) {
        QCOMPARE(Field(source)->cursorPosition(), before.cursor);
        QCOMPARE(Field(source)->selectionStart(), before.selectionStart);
        QCOMPARE(Field(source)->selectedText(), before.selected);
    }
    QCOMPARE(LengthsText(vantrel::Lengths), LengthsText(expectedLengths));
    // Reached only when the real lengths matched, so model_ never takes over a state that failed.
    model_ = expectedLengths;
    // Unequal works as exclusive or: checked and toggling expects unchecked, checked without
    // toggling expects checked.
    CheckWindow(before.checked != toggles);
}

void WindowDriver::Click(QWidget* target, QPoint at, Qt::KeyboardModifiers held)
{
    if (QTest::currentTestFailed())
        return;
    // A field scrolls its text when it is drawn, and the click lands where
    // the user sees the text.
    target->repaint();
    const Snapshot before = Take();
    const bool opensAbout = target == Form1->BitBtn3;
    const int aboutBefore = counts_.aboutShowings;
    QTest::mouseClick(target, Qt::LeftButton, held, at);
    ++counts_.events;
    if (opensAbout)
        WaitForMainWindow();
    QCOMPARE(counts_.aboutShowings - aboutBefore, opensAbout ? 1 : 0);
    QCOMPARE(Focus(), target);
    // A click edits no field, hence -1, and flips the expected check state only when the check box
    // is the target.
    CheckNothingConverted(before, -1, before.checked != (target == Form1->CheckBox1));
    if (!QTest::currentTestFailed())
        ReleaseKeysFromModalWindows();
}

// A key that went down in a modal window comes up once the main window has
// the keyboard again, in whatever control has the focus then.
void WindowDriver::ReleaseKeysFromModalWindows()
{
    while (!heldFromModal_.empty() && !QTest::currentTestFailed()) {
        // The key is copied and removed before it is sent, because its release can overflow and
        // raise an error box, whose dismissal may append to heldFromModal_. That new key then
        // converts nothing, so the loop ends.
        const Key key = heldFromModal_.front();
        heldFromModal_.erase(heldFromModal_.begin());
        SendRelease(key, Qt::NoModifier, false);
    }
}

void WindowDriver::Dismiss(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // Text and caption are copied before the box is dismissed, for SendRelease to compare
        // afterwards.
        errorBoxes_.push_back({box->text(), box->windowTitle()});
        DismissErrorBox(*box);
    } else if (modal == AboutBox) {
        ++counts_.aboutShowings;
        DismissAboutBox();
    } else {
        // An unknown window is still closed, so that the test can go on to CheckWindow and fail
        // there.
        ++unexpectedModals_;
        modal->close();
    }
}

void WindowDriver::DismissErrorBox(QMessageBox& box)
{
    // Cases 1 to 3 leave the key down for a later release in the main window; the others finish
    // press and release, or the click, within the box.
    switch (random_() % 6) {
    case 0:
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case 1:
        PressInModal(ControlKey(Qt::Key_Return), true);
        break;
    case 2:
        PressInModal(ControlKey(Qt::Key_Enter), true);
        break;
    case 3:
        PressInModal(ControlKey(Qt::Key_Escape), true);
        break;
    case 4:
        QTest::keyClick(Focus(), Qt::Key_Return);
        break;
    default:
        QTest::keyClick(Focus(), Qt::Key_Space);
        break;
    }
}

void WindowDriver::DismissAboutBox()
{
    switch (random_() % 5) {
    case 0:
        QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
        break;
    case 1:
        // Passing false keeps the key out of pressedInErrorBox_: if its release lands in a field,
        // it converts like any other.
        PressInModal(ControlKey(Qt::Key_Return), false);
        break;
    case 2:
        QTest::keyClick(Focus(), Qt::Key_Return);
        break;
    case 3:
        AboutBox->close();
        break;
    default:
        QTest::keyClick(Focus(), Qt::Key_Space);
        break;
    }
}

// The key closes the modal window as it goes down; it comes up later.
void WindowDriver::PressInModal(const Key& key, bool errorBox)
{
    QTest::simulateEvent(Focus(), true, key.key, Qt::NoModifier, key.text, false);
    // For Return in the error box both containers get the key; SendRelease later erases it from
    // the set, converts nothing and counts a quiet release.
    heldFromModal_.push_back(key);
    if (errorBox)
        pressedInErrorBox_.insert(key.key);
}

// Once a modal window has closed, the main window is activated again and
// gets the keyboard back.
void WindowDriver::WaitForMainWindow()
{
    const QDeadlineTimer deadline(5000);
    // All three conditions are needed, since the window can be active again before a control has
    // the focus. A timeout returns only from this function, and the caller's next checks still
    // run.
    while (QApplication::activeModalWidget() || !Form1->isActiveWindow() || !Focus()) {
        QVERIFY2(!deadline.hasExpired(), "the main window did not become active again");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}
