// What a screen reader learns of both windows through Qt's accessibility
// interfaces: each control's role, name and description (its hint), the field
// each unit label names, and the texts of the About window.

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "ui_test_main.h"

// Lets a role be stored in a QVariant, which the test table needs for its role column.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// Qt keeps the interface and owns it, so callers must not delete it. A null object gives a null
// interface, which is why the tests verify the pointer before they use it.
QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The static texts under an interface, in the order a reader walks them.
QStringList StaticTexts(QAccessibleInterface* node)
{
    // Walks depth first: a child's own text comes before those of its descendants. The node passed
    // in is not itself listed, and a node without children gives an empty list.
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child->role() == QAccessible::StaticText)
            texts << child->text(QAccessible::Name);
        texts << StaticTexts(child);
    }
    return texts;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindow();
    void controls_data();
    void controls();
    void unitLabelsNameTheirFields();
    void fieldStates();
    void fieldTextIsOneRun_data();
    void fieldTextIsOneRun();
    void fieldCharacterExtents_data();
    void fieldCharacterExtents();
    void aboutWindowIsReadOut();
};

void AccessibilityTest::mainWindow()
{
    QAccessibleInterface* window = Accessible(Form1);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Vantrel"));
}

void AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("Edit1") << "Edit1" << QAccessible::EditableText << "mm";
    QTest::newRow("Edit2") << "Edit2" << QAccessible::EditableText << "inch";
    QTest::newRow("Edit3") << "Edit3" << QAccessible::EditableText << "mil";
    QTest::newRow("BitBtn2") << "BitBtn2" << QAccessible::PushButton << "Close";
    QTest::newRow("BitBtn3") << "BitBtn3" << QAccessible::PushButton << "Help";
    QTest::newRow("CheckBox1") << "CheckBox1" << QAccessible::CheckBox << "genauer Rechnen";
    QTest::newRow("Image1") << "Image1" << QAccessible::Graphic << "Kesto's-Vantrel: Eine große Hilfe für den Layouter";
    QTest::newRow("Label1") << "Label1" << QAccessible::StaticText << "mm";
}

void AccessibilityTest::controls()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QWidget* widget = Form1->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* accessible = Accessible(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // The description is the control's hint, whose texts the main window's
    // test holds; a label has none.
    QCOMPARE(accessible->text(QAccessible::Description), widget->toolTip());
}

// A reader also tells which label belongs to a field.
void AccessibilityTest::unitLabelsNameTheirFields()
{
    const QList<std::pair<QLineEdit*, QLabel*>> pairs = {
        {Form1->Edit1, Form1->Label1}, {Form1->Edit2, Form1->Label2}, {Form1->Edit3, Form1->Label3}};
    for (const auto& [field, label] : pairs) {
        const auto relations = Accessible(field)->relations(QAccessible::Label);
        // Checked before first() is called, which must not be used on an empty list. Each relation
        // pairs an interface with its kind, so first.first is the label's interface.
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), label);
        QCOMPARE(Accessible(field)->text(QAccessible::Value), field->text());
    }
}

// What a field says of itself: editable, one line, its text selectable, and
// able to take the focus, the more so while it has it.
void AccessibilityTest::fieldStates()
{
    for (QLineEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3}) {
        const QAccessible::State state = Accessible(field)->state();
        QVERIFY(state.editable);
        QVERIFY(!state.readOnly);
        QVERIFY(!state.multiLine);
        QVERIFY(state.selectableText);
        QVERIFY(state.focusable);
        QCOMPARE(bool(state.focused), field->hasFocus());
    }
}

// A reader puts a field's text together from its attribute runs: each
// offset, the end included, lies in one run that spans the whole text.
void AccessibilityTest::fieldTextIsOneRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one digit") << "0";
    QTest::newRow("inches") << "1.0000";
    QTest::newRow("padded mils") << "          79";
    QTest::newRow("scientific") << " 7.87401574803150E-0002";
}

void AccessibilityTest::fieldTextIsOneRun()
{
    QFETCH(QString, text);
    const QString kept = Form1->Edit2->text();
    Form1->Edit2->setText(text);
    QAccessibleTextInterface* field = Accessible(Form1->Edit2)->textInterface();
    QVERIFY(field);
    const int length = static_cast<int>(text.size());
    QCOMPARE(field->characterCount(), length);
    QCOMPARE(field->text(0, length), text);
    for (int offset = 0; offset <= length; ++offset) {
        int start = -1;
        int end = -1;
        field->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
    Form1->Edit2->setText(kept);
}

// Flat review finds each character where the field draws it: the extents
// lie side by side within the field, and a point inside a character's left
// half is that character's offset by the field's own hit test, also when a
// long text is scrolled to its end.
void AccessibilityTest::fieldCharacterExtents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("inches, caret at the start") << "1.0000" << 0;
    QTest::newRow("inches, caret at the end") << "1.0000" << 6;
    QTest::newRow("scientific, caret at the start") << " 7.87401574803150E-0002" << 0;
    QTest::newRow("long, scrolled to its end") << QString(60, QLatin1Char('8')) << 60;
}

void AccessibilityTest::fieldCharacterExtents()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QLineEdit* edit = Form1->Edit3;
    const QString kept = edit->text();
    edit->setText(text);
    edit->setCursorPosition(caret);
    QAccessibleTextInterface* field = Accessible(edit)->textInterface();
    const QRect bounds(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    int shown = 0;
    for (int offset = 0; offset < text.size(); ++offset) {
        const QRect character = field->characterRect(offset);
        QVERIFY2(character.width() > 0 && character.height() > 0, qPrintable(QString::number(offset)));
        if (offset + 1 < text.size())
            QCOMPARE(field->characterRect(offset + 1).left(), character.right() + 1);
        if (!bounds.contains(character))
            continue;
        ++shown;
        const QPoint leftHalf(character.left() + character.width() / 4, character.center().y());
        QCOMPARE(field->offsetAtPoint(leftHalf), offset);
    }
    QVERIFY(shown >= std::min(static_cast<int>(text.size()), 10));
    QCOMPARE(field->characterRect(static_cast<int>(text.size())), QRect());
    edit->setText(kept);
}

void AccessibilityTest::aboutWindowIsReadOut()
{
    // Shown modally, the window must become active.
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    // Starting values that match none of the expectations, so a callback that never ran cannot
    // pass for a window that was read out.
    QAccessible::Role role = QAccessible::NoRole;
    QString title;
    QStringList texts;
    QString button;
    // Everything is read while the window is up and compared after it has closed; the click on OK
    // at the end lets the key click below return.
    ModalWatcher watcher([&](QWidget* modal) {
        QAccessibleInterface* window = Accessible(modal);
        role = window->role();
        title = window->text(QAccessible::Name);
        texts = StaticTexts(window);
        button = Accessible(AboutBox->OKButton)->text(QAccessible::Name);
        AboutBox->OKButton->click();
    });
    QTest::keyClick(Focus(), Qt::Key_H, Qt::AltModifier);

    QCOMPARE(watcher.Count(), 1);
    QCOMPARE(role, QAccessible::Dialog);
    QCOMPARE(title, QStringLiteral("Info"));
    QCOMPARE(texts, QStringList({AboutBox->ProductName->text(), AboutBox->Version->text(),
                                 AboutBox->Copyright->text(), AboutBox->Comments->text()}));
    // The list was compared with the labels' own texts, which would also agree if both were wrong;
    // this ties one entry to a fixed text. The comparison above has already made sure that index 1
    // exists.
    QCOMPARE(texts.at(1), QStringLiteral("Version: 1.0.1"));
    QCOMPARE(button, QStringLiteral("OK"));
}

VANTREL_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
