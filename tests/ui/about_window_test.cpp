// The About window: its layout, where it shows, the keys that close it and
// those that do not, and the way back to the main window.

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "forms/modal_form.h"
#include "ui_test_main.h"
#include "window_frame.h"

namespace {

// The top left corner that centres the window, title bar and borders included, on the whole screen
// rather than on the area free of task bars. The halves are cut to whole pixels: a frame 361 wide
// on a screen 1920 wide starts at 1559 / 2 = 779.
QPoint CentredFramePosition(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QSize outer = window.frameGeometry().size();
    return {screen.x() + (screen.width() - outer.width()) / 2, screen.y() + (screen.height() - outer.height()) / 2};
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    void firstShowingCentresAndEnterReturnsToTheField();
    void movedPositionIsKeptAndFocusRestsOnTheHelpButton();
    void layout_data();
    void layout();
    void frameAndFonts();
    void windowsFrameIsAFixedDialogFrame();
    void closingActions_data();
    void closingActions();
    void keysThatDoNotClose_data();
    void keysThatDoNotClose();
    void mainWindowTakesNoInputMeanwhile();
    void fieldSelectionHiddenMeanwhile();
    void cleanup();
};

// The field keeps its selection, but does not show it while the About
// window has the focus: it looks as it would with nothing selected.
void AboutWindowTest::fieldSelectionHiddenMeanwhile()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QLineEdit* field = Form1->Edit1;
    field->setText(QStringLiteral("25.4"));
    field->selectAll();
    QImage selected;
    QImage plain;
    // ShowModal returns only once the window has closed, so whatever must happen while it is up
    // happens in this callback, which has to end by closing the window.
    ModalWatcher watcher([&](QWidget* modal) {
        selected = field->grab().toImage();
        field->deselect();
        plain = field->grab().toImage();
        // Selects again before the window closes, so that the check for selected text below has a
        // selection to find.
        field->selectAll();
        QTest::mouseClick(static_cast<TAboutBox*>(modal)->OKButton, Qt::LeftButton);
    });
    vantrel::ShowModal(*AboutBox);
    QCOMPARE(watcher.Count(), 1);
    QVERIFY(field->hasSelectedText());
    QVERIFY(!selected.isNull());
    QCOMPARE(selected, plain);
    // With the focus back, the selection shows again.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    const QImage shown = field->grab().toImage();
    field->deselect();
    // Proves that a grabbed image does show a selection when the field has the focus; without
    // this, the equality above could hold merely because grabs never show one.
    QVERIFY(shown != field->grab().toImage());
}

void AboutWindowTest::cleanup()
{
    BackToTheStateAfterStart();
}

// Alt+H from a field; the focus goes to OK; Enter closes the window, the focus
// is back in the field, and the release of that Enter there converts.
void AboutWindowTest::firstShowingCentresAndEnterReturnsToTheField()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QTest::keyClick(Focus(), Qt::Key_2);
    // A marker: the click on 2 may already have converted, so from here on any other text in Edit2
    // means that a further conversion has run.
    Form1->Edit2->setText(QStringLiteral("0"));
    QPoint position;
    QPoint centred;
    QWidget* focus = nullptr;
    // The callback only records. A failing QCOMPARE returns from the function it stands in, here
    // the lambda, and would skip the key press that closes the window.
    ModalWatcher watcher([&](QWidget* modal) {
        position = modal->frameGeometry().topLeft();
        centred = CentredFramePosition(*modal);
        focus = Focus();
        // Pressed but not released: the press closes the window, and the release is sent below to
        // the field that has the focus by then.
        QTest::keyPress(Focus(), Qt::Key_Return);
    });
    // Only pressed as well, since a release of H would reach the field before the marker is
    // checked.
    QTest::keyPress(Focus(), Qt::Key_H, Qt::AltModifier);

    QCOMPARE(watcher.Count(), 1);
    QCOMPARE(position, centred);
    QCOMPARE(focus, AboutBox->OKButton);
    QVERIFY(!AboutBox->isVisible());
    // The window system activates windows in its own time, so this waits instead of checking once.
    QTRY_VERIFY(Form1->isActiveWindow());
    QCOMPARE(Focus(), Form1->Edit1);
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("0"));
    QTest::keyRelease(Focus(), Qt::Key_Return);
    // 2 mm / 25.4 = 0.07874 inch, shown with four decimals and padded with spaces to twelve
    // characters.
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("      0.0787"));
}

// A click on the help button leaves the focus there after the window has
// closed: key releases convert nothing, Space opens the window again, and it
// shows where the user had moved it.
void AboutWindowTest::movedPositionIsKeptAndFocusRestsOnTheHelpButton()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    const QPoint moved(40, 50);
    QList<QPoint> positions;
    // Runs at both showings. The first records the opening position and moves the window; the
    // second only records, so positions.at(1) is where the window opened by itself.
    ModalWatcher watcher([&](QWidget* modal) {
        positions.append(modal->pos());
        if (positions.size() == 1)
            modal->move(moved);
        QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(Form1->BitBtn3, Qt::LeftButton);
    QTRY_VERIFY(Form1->isActiveWindow());
    QCOMPARE(Focus(), Form1->BitBtn3);

    Form1->Edit1->setText(QStringLiteral("2"));
    Stroke(Qt::Key_Shift);
    // A conversion of the 2 would have put 0.0787 here; the key release went to the button, so the
    // 0 stays.
    QCOMPARE(Form1->Edit2->text(), QStringLiteral("0"));

    Stroke(Qt::Key_Space);
    QCOMPARE(watcher.Count(), 2);
    QCOMPARE(positions.at(1), moved);
    QTRY_VERIFY(Form1->isActiveWindow());
    QCOMPARE(Focus(), Form1->BitBtn3);
}

// The controls' texts; their positions and sizes are checked at every
// density, 96 dpi included, by display_density_test.
void AboutWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("ProductName") << "ProductName" << "Vantrel";
    QTest::newRow("Version") << "Version" << "Version: 1.0.1";
    // Compared character for character, spelling included. The quotation mark before
    // Taschenrechner has no partner, and frameAndFonts counts exactly one.
    QTest::newRow("Comments") << "Comments"
                              << "Achtung: Vantrel ist kein streng geheimes militärische Produkt, sonderen ein "
                                 "\"Taschenrechner für den Layouter. Er ermöglicht die Umrechung metrischer Maße in "
                                 "die in der Platinenentwicklung gängigen Zoll-Maße. Viel Spaß damit!";
    QTest::newRow("OKButton") << "OKButton" << "OK";
}

// Finds each control by its object name, so a renamed or missing one fails at the null check. The
// casts then choose how to read the text, as QLabel and QPushButton share no text method.
void AboutWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    auto* control = AboutBox->findChild<QWidget*>(name);
    QVERIFY(control);
    if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
}

void AboutWindowTest::frameAndFonts()
{
    QCOMPARE(AboutBox->windowTitle(), QStringLiteral("Info"));
    QCOMPARE(AboutBox->size(), QSize(354, 274));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(AboutBox->minimumSize(), AboutBox->maximumSize());
    const Qt::WindowFlags flags = AboutBox->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(AboutBox->OKButton->isDefault());

    QCOMPARE(AboutBox->font().pixelSize(), 11);
    QCOMPARE(QFontMetrics(AboutBox->font()).height(), 13);
    QCOMPARE(AboutBox->ProductName->font().pixelSize(), 16);
    QVERIFY(AboutBox->ProductName->font().bold());
    QCOMPARE(AboutBox->Version->font().pixelSize(), 13);
    QVERIFY(AboutBox->Version->font().bold());
    QCOMPARE(AboutBox->Copyright->font().pixelSize(), 11);
    QVERIFY(!AboutBox->Copyright->font().bold());
    QCOMPARE(AboutBox->Comments->text().count(QLatin1Char('"')), 1);
    // The word-wrapped labels take the height of their lines and stay inside the panel.
    for (QLabel* label : {AboutBox->Copyright, AboutBox->Comments}) {
        // A height that is no multiple of the line height would cut a line or leave a gap: with
        // lines of 13 pixels, 39 passes for three lines and 45 fails.
        QCOMPARE(label->height() % QFontMetrics(label->font()).height(), 0);
        // bottom() is the last row inside the label, so in a panel 200 high a label may reach row
        // 199 but not 200.
        QVERIFY(label->geometry().bottom() < AboutBox->Panel1->height());
    }
}

// The frame Windows draws: caption, close box and a window menu of Move and
// Close, no sizing border, no minimise or maximise box, no icon; the main
// window's beside it keeps all of these.
void AboutWindowTest::windowsFrameIsAFixedDialogFrame()
{
#ifndef Q_OS_WIN
    QSKIP("the window manager draws the frame here (tools/package-check looks at it under openbox)");
#else
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    Frame frame;
    ModalWatcher watcher([&](QWidget* modal) {
        frame = FrameOf(*modal);
        QTest::keyPress(Focus(), Qt::Key_Return);
    });
    vantrel::ShowModal(*AboutBox);
    QCOMPARE(watcher.Count(), 1);
    QCOMPARE(frame.parts, QStringList({"caption", "window menu", "dialog frame"}));
    QCOMPARE(frame.menu, QStringList({"Move", "-", "Close"}));
    QVERIFY(!frame.captionIcon);

    const auto main = reinterpret_cast<HWND>(Form1->winId());
    QCOMPARE(FrameParts(main), QStringList({"caption", "window menu", "sizing border", "minimise box", "maximise box"}));
    // Wine adds an item of its own after these.
    QCOMPARE(WindowMenu(main).mid(0, 7), QStringList({"Restore", "Move", "Size", "Minimise", "Maximise", "-", "Close"}));
    QVERIFY(HasCaptionIcon(main));
#endif
}

// The action text picks the branch in closingActions, and result is what ShowModal must return.
// Closing by the frame counts as cancelling, while each way through the OK button gives ModalOk.
void AboutWindowTest::closingActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("OK clicked") << "click" << vantrel::ModalOk;
    QTest::newRow("Enter") << "Return" << vantrel::ModalOk;
    QTest::newRow("keypad Enter") << "Enter" << vantrel::ModalOk;
    QTest::newRow("Space on OK") << "Space" << vantrel::ModalOk;
    QTest::newRow("Enter after an arrow key") << "Down Return" << vantrel::ModalOk;
    QTest::newRow("close box") << "close" << vantrel::ModalCancel;
}

void AboutWindowTest::closingActions()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(QString, action);
    QFETCH(int, result);
    ModalWatcher watcher([&](QWidget*) {
        if (action == QLatin1String("click"))
            QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
        else if (action == QLatin1String("close"))
            AboutBox->close();
        else if (action == QLatin1String("Down Return")) {
            Stroke(Qt::Key_Down);
            QCOMPARE(Focus(), AboutBox->Panel1);
            // The arrow key has moved the focus off the button, but it stays the default one, so
            // Enter on the panel still triggers it.
            QVERIFY(AboutBox->OKButton->isDefault());
            QTest::keyPress(Focus(), Qt::Key_Return);
        } else {
            // A text that matches none of the names above ends up as Space, so a new row needs a
            // branch of its own.
            const Qt::Key key = action == QLatin1String("Return") ? Qt::Key_Return
                                : action == QLatin1String("Enter") ? Qt::Key_Enter
                                                                    : Qt::Key_Space;
            // Enter closes the window as it goes down, Space as it comes up.
            if (key == Qt::Key_Space)
                Stroke(key);
            else
                QTest::keyPress(Focus(), key);
        }
    });
    QCOMPARE(vantrel::ShowModal(*AboutBox), result);
    QCOMPARE(watcher.Count(), 1);
    QVERIFY(!AboutBox->isVisible());
    QTRY_VERIFY(Form1->isActiveWindow());
}

// Keys and modifiers travel as int and are cast back in the test. The focus column names the
// control that has the focus afterwards: Tab in either direction comes back to OK, while the
// arrows move to the panel.
void AboutWindowTest::keysThatDoNotClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    const int none = Qt::NoModifier;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "OKButton";
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "OKButton";
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "OKButton";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "OKButton";
    // Qt reports Tab with Shift held as a key of its own, Key_Backtab.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "OKButton";
    QTest::newRow("Right") << int(Qt::Key_Right) << none << "Panel1";
    QTest::newRow("Up") << int(Qt::Key_Up) << none << "Panel1";
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "OKButton";
}

void AboutWindowTest::keysThatDoNotClose()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    bool stillShowing = false;
    QString focusAfter;
    ModalWatcher watcher([&](QWidget*) {
        Stroke(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Gives a close that is only queued time to take effect before the window is looked at.
        QTest::qWait(20);
        stillShowing = AboutBox->isVisible();
        // With no focus at all the name stays empty, which fails the comparison below instead of
        // following a null pointer.
        focusAfter = Focus() ? Focus()->objectName() : QString();
        QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
    });
    // ModalOk comes from the mouse click that ends the callback; whether the key itself closed the
    // window shows in stillShowing.
    QCOMPARE(vantrel::ShowModal(*AboutBox), vantrel::ModalOk);
    QVERIFY(stillShowing);
    QCOMPARE(focusAfter, focus);
}

// Clicks on the main window while the About window is up change nothing
// there; they come through the window system, which Qt's modality guards.
void AboutWindowTest::mainWindowTakesNoInputMeanwhile()
{
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    ModalWatcher watcher([&](QWidget*) {
        for (QWidget* control : {static_cast<QWidget*>(Form1->Edit2), static_cast<QWidget*>(Form1->CheckBox1)}) {
            // The click goes to the window and not to the control, so the control's centre has to
            // be given in the window's coordinates.
            const QPoint centre = control->mapTo(Form1, control->rect().center());
            QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        }
        // A click that got through to Edit2 would have taken the focus; one that got through to
        // CheckBox1 shows in the check after the window has closed.
        QCOMPARE(Focus(), AboutBox->OKButton);
        QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
    });
    QTest::mouseClick(Form1->BitBtn3, Qt::LeftButton);
    QCOMPARE(watcher.Count(), 1);
    QVERIFY(!Form1->CheckBox1->isChecked());
}

VANTREL_UI_TEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
