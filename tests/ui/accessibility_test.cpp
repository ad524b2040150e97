// What a screen reader learns of both windows through Qt's accessibility
// interfaces: each control's role, name and description (its hint), the field
// each unit label names, and the texts of the About window.

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include "ui_test_main.h"

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QAccessibleInterface* Accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The static texts under an interface, in the order a reader walks them.
QStringList StaticTexts(QAccessibleInterface* node)
{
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
    QTest::newRow("Image1") << "Image1" << QAccessible::Graphic << "";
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
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), label);
        QCOMPARE(Accessible(field)->text(QAccessible::Value), field->text());
    }
}

void AccessibilityTest::aboutWindowIsReadOut()
{
    // Shown modally, the window must become active.
    VANTREL_REQUIRE_ACTIVE_WINDOWS();
    QAccessible::Role role = QAccessible::NoRole;
    QString title;
    QStringList texts;
    QString button;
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
    QCOMPARE(texts.at(1), QStringLiteral("Version: 1.0.1"));
    QCOMPARE(button, QStringLiteral("OK"));
}

VANTREL_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
