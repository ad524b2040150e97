// The main window driven by keyboard and mouse: conversion at key releases,
// focus and mnemonic keys, the error box, scrolling and the end of the program.

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "forms/stored_layout.h"
#include "forms/substitute_font.h"
#include "ui_test_main.h"
#include "window_frame.h"

namespace {

// Indexes 0, 1 and 2 stand for the mm, inch and mil fields; an index other than 0 and 1 gives
// Edit3. Tests step to the two other fields with (index + 1) % 3 and (index + 2) % 3, so from mil
// they reach mm and then inch.
QLineEdit* Field(int index)
{
    return index == 0 ? Form1->Edit1 : index == 1 ? Form1->Edit2 : Form1->Edit3;
}

// The texts in field order, exactly as shown. A field the program writes is padded with blanks on
// the left to 12 characters, so expected strings must carry that padding, while typed text stands
// bare.
QStringList FieldTexts()
{
    return {Form1->Edit1->text(), Form1->Edit2->text(), Form1->Edit3->text()};
}

// Finds a control by its object name, which lets data rows name controls as plain text. A name
// that no widget of the form carries gives null.
QWidget* Control(const QString& name)
{
    return Form1->findChild<QWidget*>(name);
}

// The windows of the program that are showing.
int VisibleWindows()
{
    int count = 0;
    // Tool tips are top-level windows as well, and one may be up because the mouse rests on a
    // control with a hint; counting it would make the result depend on the mouse position. A menu
    // or a message box does count.
    for (QWidget* window : QApplication::topLevelWidgets())
        count += window->isVisible() && window->windowType() != Qt::ToolTip ? 1 : 0;
    return count;
}

} // namespace

// Drives the one running program through the shared Form1 and AboutBox. Qt Test runs the private
// slots in the order declared here, calls a slot's _data partner for its rows first, and calls
// cleanup after each row, so every test may count on the state that startState describes: Edit1
// focused with its "0" selected, all fields "0", the check box clear.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Stands first so that it sees the program as it came up, before a cleanup has restored
    // anything.
    void startState();
    void layout_data();
    void layout();
    void windowFontIsExactAtNinetySixDpi();
    void typingConvertsAtKeyRelease();
    void tabReDerivesFromTheEnteredField();
    void checkBoxWaitsForTheNextKeyRelease();
    void wholeCheckBoxAreaToggles_data();
    void wholeCheckBoxAreaToggles();
    void heldBackspaceUpdatesOnce();
    void loneKeyReleaseUpdates_data();
    void loneKeyReleaseUpdates();
    void upAndDownMoveTheCaret_data();
    void upAndDownMoveTheCaret();
    void longWrittenNumberShowsItsStart_data();
    void longWrittenNumberShowsItsStart();
    void menuKeyReleaseConverts();
    void overflowShowsErrorBox_data();
    void overflowShowsErrorBox();
    void lostReleaseFromErrorBoxSwallowsNothingLater();
    void windowsErrorBoxHasAMessageBoxFrame();
    void arrowKeysMoveFocusAmongButtons_data();
    void arrowKeysMoveFocusAmongButtons();
    void helpKeys_data();
    void helpKeys();
    void scrollBarsBelowControlArea_data();
    void scrollBarsBelowControlArea();
    void closingEndsProgramWithExitCodeZero_data();
    void closingEndsProgramWithExitCodeZero();
    void cleanup();
};

// Qt Test runs this after each test function and each data row, failed ones too, so changed texts,
// focus, window size or a closed form don't leak into the next row.
void MainWindowTest::cleanup()
{
    BackToTheStateAfterStart();
}

void MainWindowTest::startState()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Vantrel"));
    // In Qt pos() counts the window frame and size() leaves it out, so the 366 x 207 below is the
    // client area that the scroll bar test also starts from.
    QCOMPARE(Form1->pos(), QPoint(343, 266));
    QCOMPARE(Form1->size(), QSize(366, 207));
    QCOMPARE(Focus(), Form1->Edit1);
    // The selected "0" matters to many tests here: the first key typed replaces it, so pressing 2
    // gives "2" and not "02" or "20".
    QCOMPARE(Form1->Edit1->selectedText(), QStringLiteral("0"));
    QCOMPARE(FieldTexts(), QStringList({"0", "0", "0"}));
    QVERIFY(!Form1->CheckBox1->isChecked());
    QVERIFY(!AboutBox->isVisible());
}

// The controls' texts and hints; their positions and sizes are checked at
// every density, 96 dpi included, by display_density_test.
void MainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    QTest::newRow("Label1") << "Label1" << "mm" << "";
    QTest::newRow("Label2") << "Label2" << "inch" << "";
    QTest::newRow("Label3") << "Label3" << "mil" << "";
    // Qt Test turns these literals into QString as UTF-8, so the file must stay UTF-8 for the
    // hints with ß to match.
    QTest::newRow("Image1") << "Image1" << ""
                            << "Kesto's-Vantrel: Eine große Hilfe für den Layouter";
    QTest::newRow("Edit1") << "Edit1" << "0" << "Hier Maß in mm eigeben";
    QTest::newRow("Edit2") << "Edit2" << "0" << "Hier Maß in  inch (=Zoll) eigeben";
    QTest::newRow("Edit3") << "Edit3" << "0"
                           << "Hier Maß in \"mil\" (=1/1000 Zoll) eigeben";
    // The ampersand belongs to the button's text and marks the mnemonic: the C here and the H
    // below are the keys that the help and closing tests press, with Alt from a field and bare
    // from a button.
    QTest::newRow("BitBtn2") << "BitBtn2" << "&Close" << "den Schmarrn beenden";
    QTest::newRow("BitBtn3") << "BitBtn3" << "&Help" << "Ein paar Worte zum Programm";
    QTest::newRow("CheckBox1") << "CheckBox1" << "genauer Rechnen"
                               << "ohne Rundung berechnen ...";
}

void MainWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    QWidget* control = Control(name);
    QVERIFY(control);
    QCOMPARE(control->toolTip(), hint);
    // The text is read in a different way for each kind of control; QAbstractButton covers the
    // push buttons and the check box alike. A control of none of these kinds has only its hint
    // checked.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        QCOMPARE(edit->text(), text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
}

void MainWindowTest::windowFontIsExactAtNinetySixDpi()
{
    const QFont font = Form1->font();
    // QFontInfo tells which font is really used, whereas QFont only repeats what was asked for; a
    // missing font that Qt replaced silently would show up here.
    QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(vantrel::BitmapFontFamily));
    QCOMPARE(font.pixelSize(), 11);
    QCOMPARE(QFontMetrics(font).height(), 13);
    QCOMPARE(Form1->Edit1->font(), font);
    QCOMPARE(Form1->CheckBox1->font(), font);
    for (QLabel* label : {Form1->Label1, Form1->Label2, Form1->Label3}) {
        QCOMPARE(label->font().pixelSize(), 16);
        QVERIFY(label->font().bold());
        // A label exactly as large as its size hint neither clips its text nor covers more of the
        // form than the text needs.
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->height() <= 20);
    }
}

void MainWindowTest::wholeCheckBoxAreaToggles_data()
{
    QTest::addColumn<QPoint>("point");
    // Reads the live check box, so the form must exist before the rows are built. QRect's right()
    // and bottom() are the last pixels inside the area, not the first ones beyond it, so the edge
    // rows still click the control.
    const QRect area = Form1->CheckBox1->rect();
    QTest::newRow("box") << QPoint(area.left() + 2, area.center().y());
    QTest::newRow("right edge") << QPoint(area.right(), area.center().y());
    QTest::newRow("bottom right corner") << area.bottomRight();
}

void MainWindowTest::wholeCheckBoxAreaToggles()
{
    QFETCH(QPoint, point);
    QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(Form1->CheckBox1->isChecked());
    // The second click proves that the point toggles both ways.
    QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton, Qt::NoModifier, point);
    QVERIFY(!Form1->CheckBox1->isChecked());
}

void MainWindowTest::typingConvertsAtKeyRelease()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    // Press and release are sent apart to show the moment of conversion: after the press only the
    // typed field has changed, and the release then writes 2 / 25.4 = 0.0787 inch and 78.74,
    // rounded to 79 mil.
    QTest::keyPress(Focus(), Qt::Key_2, Qt::NoModifier);
    QCOMPARE(FieldTexts(), QStringList({"2", "0", "0"}));
    QTest::keyRelease(Focus(), Qt::Key_2, Qt::NoModifier);
    QCOMPARE(FieldTexts(), QStringList({"2", "      0.0787", "          79"}));
}

void MainWindowTest::tabReDerivesFromTheEnteredField()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QTest::keyClick(Focus(), Qt::Key_1);
    QCOMPARE(FieldTexts(), QStringList({"1", "      0.0394", "          39"}));
    // The press of Tab moves the focus and the release lands in the field just entered, which
    // becomes the source. Edit2 holds the rounded 0.0394, so mm turns from 1 into 0.0394 * 25.4 =
    // 1.001.
    Stroke(Qt::Key_Tab);
    QCOMPARE(Focus(), Form1->Edit2);
    QCOMPARE(Form1->Edit2->selectedText(), QStringLiteral("      0.0394"));
    QCOMPARE(FieldTexts(), QStringList({"       1.001", "      0.0394", "          39"}));
    Stroke(Qt::Key_Tab);
    QCOMPARE(Focus(), Form1->Edit3);
    // Now the rounded 39 mil is the source: 0.039 inch, and 0.039 * 25.4 = 0.9906, shown as 0.991
    // mm. Each Tab thus converts from the displayed, rounded text and not from the number first
    // typed.
    QCOMPARE(FieldTexts(), QStringList({"       0.991", "      0.0390", "          39"}));
    // Tab goes from the third field straight back to the first and passes over the buttons; the
    // arrow keys take in the buttons too, as arrowKeysMoveFocusAmongButtons shows.
    Stroke(Qt::Key_Tab);
    QCOMPARE(Focus(), Form1->Edit1);
}

void MainWindowTest::checkBoxWaitsForTheNextKeyRelease()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QTest::keyClick(Focus(), Qt::Key_2);
    QTest::mouseClick(Form1->CheckBox1, Qt::LeftButton);
    QVERIFY(Form1->CheckBox1->isChecked());
    QCOMPARE(Focus(), Form1->CheckBox1);
    // The click changes the mode only: the texts stay rounded until a key is released in a field.
    QCOMPARE(FieldTexts(), QStringList({"2", "      0.0787", "          79"}));
    Stroke(Qt::Key_Tab);
    QCOMPARE(Focus(), Form1->Edit1);
    // Tab leaves the check box for Edit1, where its release converts 2 mm without rounding; the
    // exact form is wider than the usual 12 characters.
    QCOMPARE(FieldTexts(), QStringList({"2", " 7.87401574803150E-0002", " 7.87401574803150E+0001"}));
}

void MainWindowTest::heldBackspaceUpdatesOnce()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QTest::keyClicks(Focus(), QStringLiteral("123"));
    QCOMPARE(FieldTexts(), QStringList({"123", "      4.8425", "        4843"}));
    // This press deletes the 3 and the two repeated presses below delete the 2 and the 1, so the
    // field is empty before the key is really let go.
    QTest::keyPress(Focus(), Qt::Key_Backspace);
    for (int i = 0; i < 2; ++i) {
        // The last argument marks the event as auto-repeat. Qt reports a held key as pairs of
        // release and press, and if these releases converted, the other fields would follow "12"
        // and "1" on the way.
        QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Focus(), &repeatedRelease);
        QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Focus(), &repeatedPress);
    }
    // The other two fields still show the values of 123 mm, which proves that neither repeated
    // release converted.
    QCOMPARE(FieldTexts(), QStringList({"", "      4.8425", "        4843"}));
    QTest::keyRelease(Focus(), Qt::Key_Backspace);
    // The real release converts once, and the empty field counts as 0.
    QCOMPARE(FieldTexts(), QStringList({"", "      0.0000", "           0"}));
}

void MainWindowTest::loneKeyReleaseUpdates_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The columns are of type int, and Qt Test insists that each value has exactly its column's
    // type, hence the casts of keys and modifiers in the rows.
    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << none;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << none;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << none;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none;
    QTest::newRow("Return") << int(Qt::Key_Return) << none;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << none;
    QTest::newRow("Left") << int(Qt::Key_Left) << none;
    QTest::newRow("Down") << int(Qt::Key_Down) << none;
    QTest::newRow("Home") << int(Qt::Key_Home) << none;
    QTest::newRow("F1") << int(Qt::Key_F1) << none;
    QTest::newRow("F10") << int(Qt::Key_F10) << none;
    QTest::newRow("Alt+5 types nothing") << int(Qt::Key_5) << alt;
    QTest::newRow("Alt+X types nothing") << int(Qt::Key_X) << alt;
    QTest::newRow("Alt+Shift+7 types nothing") << int(Qt::Key_7) << int(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("Alt+Space types nothing") << int(Qt::Key_Space) << alt;
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << alt;
}

// A release that changes no text still converts again; Enter, Esc and F1
// click nothing and open nothing; Alt with a key that is no mnemonic types
// nothing.
void MainWindowTest::loneKeyReleaseUpdates()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QTest::keyClick(Focus(), Qt::Key_2);
    // Setting the two results back to "0" makes the next conversion visible; otherwise the right
    // texts could just be left over from the typing.
    Form1->Edit2->setText(QStringLiteral("0"));
    Form1->Edit3->setText(QStringLiteral("0"));
    Stroke(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(FieldTexts(), QStringList({"2", "      0.0787", "          79"}));
    QCOMPARE(Focus(), Form1->Edit1);
    // Only the main window may be showing: a menu, the about box or an error box opened by the key
    // would raise the count.
    QCOMPARE(VisibleWindows(), 1);
}

void MainWindowTest::upAndDownMoveTheCaret_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selected");
    const int none = Qt::NoModifier;
    // From the caret after "12.5" in "12.5e3".
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 3 << "";
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 5 << "";
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 3 << "5";
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 5 << "e";
    QTest::newRow("keypad Up") << int(Qt::Key_Up) << int(Qt::KeypadModifier) << 3 << "";
}

// In a field Up moves the caret as Left does and Down as Right does, the
// selection with Shift too; the release converts as every release does.
void MainWindowTest::upAndDownMoveTheCaret()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, caret);
    QFETCH(QString, selected);
    QTest::keyClicks(Focus(), QStringLiteral("12.5e3"));
    // Position 4 lies between the 5 and the e. Up must give 3, with Shift selecting the "5" it
    // passes; Down must give 5 and select the "e".
    Form1->Edit1->setCursorPosition(4);
    Form1->Edit2->setText(QStringLiteral("0"));
    Form1->Edit3->setText(QStringLiteral("0"));
    Stroke(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Form1->Edit1->cursorPosition(), caret);
    QCOMPARE(Form1->Edit1->selectedText(), selected);
    // The whole text counts, wherever the caret stands: 12500 / 25.4 = 492.1260 inch.
    QCOMPARE(FieldTexts(), QStringList({"12.5e3", "    492.1260", "      492126"}));
    QCOMPARE(Focus(), Form1->Edit1);
}

void MainWindowTest::longWrittenNumberShowsItsStart_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret"); // where the user then puts the caret in the typed text
    QTest::addColumn<QStringList>("written"); // the two other fields, in field order

    // A 1 and 30 zeros, the same number as 1e30 but 31 characters long, so the typed field itself
    // has a text to scroll. The two rows using it differ only in the caret, so they share their
    // expected results.
    const QString digits31 = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    const QStringList from31Digits{"39370078740157482700000000000.0000", "39370078740157480100000000000000"};
    QTest::newRow("1e33 mm, caret at the end")
        << 0 << "1e33" << 4 << QStringList{"39370078740157480100000000000000.0000", "39370078740157478900000000000000000"};
    QTest::newRow("1e30 inch, caret after the 1")
        << 1 << "1e30" << 1 << QStringList{"25399999999999999000000000000000.000", "1000000000000000090000000000000000"};
    QTest::newRow("-1e28 mil, caret at the start")
        << 2 << "-1e28" << 0 << QStringList{"-253999999999999975000000000.000", "-9999999999999998760000000.0000"};
    QTest::newRow("31 digits of mm, caret at the end") << 0 << digits31 << 31 << from31Digits;
    QTest::newRow("31 digits of mm, caret among them") << 0 << digits31 << 17 << from31Digits;
}

// Each written field shows the start of its number, however long; the field
// typed in keeps its caret and its view where the user left them.
void MainWindowTest::longWrittenNumberShowsItsStart()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(int, source);
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(QStringList, written);
    QLineEdit* typedIn = Field(source);
    typedIn->setFocus(Qt::TabFocusReason);
    typedIn->selectAll();
    QTest::keyClicks(typedIn, typed);
    // Moves the caret left from the end one stroke at a time: 31 typed digits and a caret of 17
    // take 14 strokes, and a caret at the end takes none. Each release converts as well, so the
    // results are already written before the view is recorded.
    for (qsizetype i = typed.size(); i > caret; --i)
        Stroke(Qt::Key_Left);
    typedIn->repaint();
    // A picture of the typed field is kept because its scroll position can't be read from the text
    // or the caret; the same picture after the next conversion means that the view has not moved.
    const QImage typedView = typedIn->grab().toImage();

    // The other fields scrolled to their ends, then written again by a release.
    for (int i = 1; i < 3; ++i) {
        Field((source + i) % 3)->end(false);
        Field((source + i) % 3)->repaint();
    }
    // Shift alone changes no text and no caret, so whatever moves after this stroke was moved by
    // the conversion.
    Stroke(Qt::Key_Shift);
    QCOMPARE(typedIn->text(), typed);
    QCOMPARE(typedIn->cursorPosition(), caret);
    typedIn->repaint();
    QVERIFY(typedIn->grab().toImage() == typedView);

    QStringList expected = written;
    // The row lists only the two written fields; inserting the typed text at the source's index
    // completes the field order. For source 1 the list becomes mm, typed, mil.
    expected.insert(source, typed);
    QCOMPARE(FieldTexts(), expected);
    for (int i = 1; i < 3; ++i) {
        QLineEdit* field = Field((source + i) % 3);
        // Guards the test's own premise: with a number narrower than the field the checks below
        // would pass without any scrolling to the start.
        QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) > field->contentsRect().width(),
                 "the number fits its field, so any view shows its start");
        QCOMPARE(field->cursorPosition(), 0);
        field->repaint();
        // The view scrolls to the caret when the field is drawn; the caret
        // then stands before the first digit, within the field.
        const QRect caretAt = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(caretAt.center().x() >= 0 &&
                     caretAt.center().x() < field->fontMetrics().horizontalAdvance(field->text().left(1)),
                 qPrintable(QStringLiteral("caret at x = %1").arg(caretAt.center().x())));
    }
}

// The Menu key opens the field's menu as it goes down (the window system
// asks for the menu); the menu then takes the key's release, which still
// converts from the field.
void MainWindowTest::menuKeyReleaseConverts()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QTest::keyClick(Focus(), Qt::Key_2);
    Form1->Edit2->setText(QStringLiteral("0"));
    Form1->Edit3->setText(QStringLiteral("0"));
    // A key press made by Qt Test goes straight to the widget and brings no request from the
    // window system, so the context menu event is sent by hand after it.
    QTest::keyPress(Focus(), Qt::Key_Menu);
    const QPoint inside(5, 5);
    QContextMenuEvent open(QContextMenuEvent::Keyboard, inside, Form1->Edit1->mapToGlobal(inside));
    QApplication::sendEvent(Form1->Edit1, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The menu is open but the key is still down, so nothing has been converted yet.
    QCOMPARE(FieldTexts(), QStringList({"2", "0", "0"}));
    // The release goes to the menu, as it does when a popup has the keyboard; Edit1 must still
    // serve as the source.
    QTest::keyRelease(menu, Qt::Key_Menu);
    QCOMPARE(FieldTexts(), QStringList({"2", "      0.0787", "          79"}));
    menu->close();
}

void MainWindowTest::overflowShowsErrorBox_data()
{
    QTest::addColumn<int>("field");
    QTest::newRow("mm") << 0;
    QTest::newRow("inch") << 1;
    QTest::newRow("mil") << 2;
}

// The box comes up once; the Enter that dismisses it does not convert again
// when it comes up in the field, and the next key release converts.
void MainWindowTest::overflowShowsErrorBox()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(int, field);
    QLineEdit* edit = Field(field);
    // Focus by Tab selects the whole field, so the typed text replaces what was there.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, QStringLiteral("1e40"));
    // 1e40 still converts, so these are valid results; the 0 typed later makes it 1e400, beyond
    // the largest double of about 1.8e308.
    const QStringList before = FieldTexts();

    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    // Must exist before the key that brings up the box: the box runs its own event loop inside the
    // key's release, and only this callback can inspect it and close it. The results go to outer
    // variables because the box is gone when the click returns.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        buttons = box->buttons().size();
        // Only the press is sent. It closes the box, so the matching release, sent further down,
        // arrives in the field, as it does for a user who lets go a moment later.
        QTest::keyPress(Focus(), Qt::Key_Enter);
    });
    QTest::keyClick(edit, Qt::Key_0);

    QCOMPARE(watcher.Count(), 1);
    QCOMPARE(text, QStringLiteral("Floating point overflow."));
    QCOMPARE(caption, QStringLiteral("Vantrel"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    // The failed conversion must leave both other fields at the results of 1e40; only the typed
    // field shows the extra 0.
    QStringList expected = before;
    expected[field] = QStringLiteral("1e400");
    QCOMPARE(FieldTexts(), expected);
    // The window system hands activation back in its own time, so this waits for it before the
    // focus is compared.
    QTRY_VERIFY(Form1->isActiveWindow());
    QCOMPARE(Focus(), edit);

    QTest::keyRelease(Focus(), Qt::Key_Enter);
    // Gives a second box, if the release had wrongly converted, the time to appear and be counted.
    QTest::qWait(50);
    QCOMPARE(watcher.Count(), 1);
    QCOMPARE(FieldTexts(), expected);

    Field((field + 1) % 3)->setText(QStringLiteral("0"));
    Field((field + 2) % 3)->setText(QStringLiteral("0"));
    // Removes the last 0, so 1e400 is 1e40 again. The others were just set to "0", so their return
    // to the earlier texts proves that this release did convert.
    QTest::keyClick(Focus(), Qt::Key_Backspace);
    QCOMPARE(watcher.Count(), 1);
    QCOMPARE(FieldTexts(), before);
}

// The frame Windows gives a message box: caption and close box, a window
// menu of Move and Close, no sizing border, no minimise or maximise box, no
// icon in the caption.
void MainWindowTest::windowsErrorBoxHasAMessageBoxFrame()
{
#ifndef Q_OS_WIN
    QSKIP("the window manager draws the frame here");
#else
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QLineEdit* edit = Form1->Edit1;
    const QString before = edit->text();
    edit->setFocus(Qt::TabFocusReason);
    // Comes after setFocus on purpose: focus by Tab would select the text, and the 0 typed next
    // would replace it. setText leaves the caret at the end with nothing selected, so the 0 makes
    // 1e400.
    edit->setText(QStringLiteral("1e40"));
    Frame frame;
    ModalWatcher watcher([&](QWidget* modal) {
        frame = FrameOf(*modal);
        QTest::keyPress(Focus(), Qt::Key_Enter);
    });
    QTest::keyClick(edit, Qt::Key_0);
    QCOMPARE(watcher.Count(), 1);
    QCOMPARE(frame.parts, QStringList({"caption", "window menu", "dialog frame"}));
    QCOMPARE(frame.menu, QStringList({"Move", "-", "Close"}));
    QVERIFY(!frame.captionIcon);
    QTRY_VERIFY(Form1->isActiveWindow());
    edit->setText(before);
#endif
}

// A key pressed in the error box whose release never reached the program
// (the user switched windows meanwhile) must not swallow the release of a
// later, fresh press of the same key in a field.
void MainWindowTest::lostReleaseFromErrorBoxSwallowsNothingLater()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    Form1->Edit1->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Form1->Edit1, QStringLiteral("1e40"));
    // Presses Return and never sends the release, the opposite of overflowShowsErrorBox, where the
    // release does reach the field.
    ModalWatcher watcher([&](QWidget*) { QTest::keyPress(Focus(), Qt::Key_Return); });
    QTest::keyClick(Form1->Edit1, Qt::Key_0);
    QCOMPARE(watcher.Count(), 1);
    QTRY_COMPARE(Focus(), Form1->Edit1);

    Form1->Edit1->setText(QStringLiteral("2"));
    // A fresh press comes before this release, and that sets it apart from the leftover release of
    // a box. It must convert 2 mm although Return was last seen going down in the box.
    QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("      0.0787"));
}

void MainWindowTest::arrowKeysMoveFocusAmongButtons_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // The rows walk the order Edit3, BitBtn2, BitBtn3, CheckBox1 and around to Edit1: Right and
    // Down go forward, Left and Up go back. In a field these keys belong to the caret.
    QTest::newRow("Right from BitBtn2") << "BitBtn2" << int(Qt::Key_Right) << "BitBtn3";
    QTest::newRow("Down from BitBtn3") << "BitBtn3" << int(Qt::Key_Down) << "CheckBox1";
    QTest::newRow("Right from CheckBox1 wraps") << "CheckBox1" << int(Qt::Key_Right) << "Edit1";
    QTest::newRow("Left from CheckBox1") << "CheckBox1" << int(Qt::Key_Left) << "BitBtn3";
    QTest::newRow("Up from BitBtn2") << "BitBtn2" << int(Qt::Key_Up) << "Edit3";
    QTest::newRow("Right in Edit1 moves the caret") << "Edit1" << int(Qt::Key_Right) << "Edit1";
}

void MainWindowTest::arrowKeysMoveFocusAmongButtons()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    Control(from)->setFocus(Qt::MouseFocusReason);
    Stroke(Qt::Key(key));
    QCOMPARE(Focus()->objectName(), to);
    // A field reached by an arrow key comes up with its whole text selected, so typing replaces
    // it. Where the focus stays in the field, the key only moved the caret and no selection is
    // expected.
    if (auto* edit = qobject_cast<QLineEdit*>(Focus()); edit && from != to)
        QCOMPARE(edit->selectedText(), edit->text());
}

void MainWindowTest::helpKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    const int none = Qt::NoModifier;
    QTest::newRow("H on the check box") << "CheckBox1" << int(Qt::Key_H) << none << true;
    QTest::newRow("shifted H on the check box") << "CheckBox1" << int(Qt::Key_H) << int(Qt::ShiftModifier) << true;
    QTest::newRow("H on the close button") << "BitBtn2" << int(Qt::Key_H) << none << true;
    QTest::newRow("Enter on the help button") << "BitBtn3" << int(Qt::Key_Return) << none << true;
    QTest::newRow("Space on the help button") << "BitBtn3" << int(Qt::Key_Space) << none << true;
    QTest::newRow("Alt+H in a field") << "Edit2" << int(Qt::Key_H) << int(Qt::AltModifier) << true;
    QTest::newRow("Alt+Shift+H in a field") << "Edit3" << int(Qt::Key_H)
                                            << int(Qt::AltModifier | Qt::ShiftModifier) << true;
    // In a field a bare letter is text and no mnemonic; the same key with Alt opens the help from
    // there.
    QTest::newRow("H in a field is typed") << "Edit1" << int(Qt::Key_H) << none << false;
    QTest::newRow("F1 on the help button") << "BitBtn3" << int(Qt::Key_F1) << none << false;
}

void MainWindowTest::helpKeys()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    QWidget* control = Control(focus);
    control->setFocus(Qt::MouseFocusReason);
    const QStringList before = FieldTexts();

    // The about box is modal, so the stroke doesn't return until the box closes; the click on OK
    // from here lets the test go on.
    ModalWatcher watcher([](QWidget* modal) {
        QCOMPARE(modal, AboutBox);
        QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
    });
    Stroke(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(watcher.Count(), opens ? 1 : 0);
    QTRY_VERIFY(Form1->isActiveWindow());
    QCOMPARE(Focus(), control);
    // The typed h replaces the "0" that was still selected from the start state. In the Alt+H
    // rows, which use Edit2 and Edit3, the field must keep its text: the letter only opens the
    // help.
    if (control == Form1->Edit1 && !opens)
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("h"));
    else if (qobject_cast<QLineEdit*>(control))
        QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), before[control == Form1->Edit2 ? 1 : 2]);
}

void MainWindowTest::scrollBarsBelowControlArea_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("stored size") << QSize(366, 207);
    // The comparison is strict: at exactly 345 x 193 everything fits and no bar may show, while
    // the next two rows take away one pixel each way.
    QTest::newRow("exactly the controls") << QSize(345, 193);
    QTest::newRow("one pixel too narrow") << QSize(344, 207);
    QTest::newRow("one pixel too low") << QSize(366, 192);
    QTest::newRow("small") << QSize(200, 120);
    QTest::newRow("enlarged") << QSize(800, 500);
}

// Scroll bars appear only for what does not fit; no control moves or grows.
// The controls take 345 x 193 pixels; a bar takes the style's extent off the
// other direction, which may then call for the other bar too (on Windows'
// style a horizontal bar leaves 190 of 207 pixels, on Fusion 193).
void MainWindowTest::scrollBarsBelowControlArea()
{
    QFETCH(QSize, client);
    const QSize controls(345, 193);
    // Asked of the style in use, since the thickness of a bar differs between styles and decides
    // whether a second bar follows from the first.
    const int extent = Form1->ScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Form1->ScrollBox);
    bool horizontal = client.width() < controls.width();
    bool vertical = client.height() < controls.height();
    // One pass in this order is enough: a vertical bar that appears only because of the horizontal
    // one can't call for the horizontal one again. At 366 x 192 the vertical bar leaves 366 -
    // extent, so the horizontal one follows only for an extent above 21.
    horizontal = horizontal || (vertical && client.width() - extent < controls.width());
    vertical = vertical || (horizontal && client.height() - extent < controls.height());
    // Geometry is relative to the parent widget, so scrolling the content does not change it; a
    // difference means that a control itself moved or grew.
    const QRect edit = Form1->Edit1->geometry();
    const QRect button = Form1->BitBtn2->geometry();
    Form1->resize(client);
    QTRY_COMPARE(Form1->size(), client);
    QTRY_COMPARE(Form1->ScrollBox->horizontalScrollBar()->isVisible(), horizontal);
    QTRY_COMPARE(Form1->ScrollBox->verticalScrollBar()->isVisible(), vertical);
    QCOMPARE(Form1->Edit1->geometry(), edit);
    QCOMPARE(Form1->BitBtn2->geometry(), button);
    // Without bars nothing can be scrolled, so the button has one fixed place in the window, at
    // 800 x 500 as well: the controls stay at the top left and are not centred or stretched.
    if (!horizontal && !vertical)
        QCOMPARE(Form1->BitBtn2->mapTo(Form1, QPoint(0, 0)), QPoint(256, 168));
}

void MainWindowTest::closingEndsProgramWithExitCodeZero_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key"); // 0: a mouse click on the close button
    QTest::addColumn<int>("modifiers");
    const int none = Qt::NoModifier;
    QTest::newRow("Alt+C in a field") << "Edit1" << int(Qt::Key_C) << int(Qt::AltModifier);
    QTest::newRow("Alt+Shift+C in a field") << "Edit2" << int(Qt::Key_C) << int(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("C on the check box") << "CheckBox1" << int(Qt::Key_C) << none;
    QTest::newRow("C on the help button") << "BitBtn3" << int(Qt::Key_C) << none;
    QTest::newRow("Enter on the close button") << "BitBtn2" << int(Qt::Key_Return) << none;
    QTest::newRow("Space on the close button") << "BitBtn2" << int(Qt::Key_Space) << none;
    QTest::newRow("mouse click on the close button") << "Edit1" << 0 << none;
}

// Each row runs the message loop as the program does and ends it.
void MainWindowTest::closingEndsProgramWithExitCodeZero()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Control(focus)->setFocus(Qt::MouseFocusReason);

    // Queued with no delay, this runs once exec() below is processing events; a quit asked for
    // before the loop runs would not end it.
    QTimer::singleShot(0, [&] {
        if (key == 0)
            QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        else
            Stroke(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Should the key fail to close the program, the loop ends after five seconds with 99, and the
    // row fails on the exit code instead of hanging the whole run.
    watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    // The form is hidden from here on; the next row relies on cleanup to bring it back.
    QVERIFY(!Form1->isVisible());
}

VANTREL_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
