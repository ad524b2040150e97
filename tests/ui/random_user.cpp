/*
 * Drives the main window with weighted random keys and clicks, all drawn from one generator so
 * that a seed can be replayed. Act first considers repairing a field that overflows or has grown
 * long, then picks an action by weight and returns a description of it. Single keys go through
 * Stroke, which swaps a key that would press a button at the current focus and then sends it with
 * its modifiers through the shared WindowDriver. Adding, removing or reordering a random draw
 * changes what a given seed does.
 */
#include "random_user.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A new enumerator is picked only once it has an entry in Actions, and it needs its own case in
// Act, or Act does nothing and returns an empty description.
enum class Action {
    Character,
    Backspace,
    Delete,
    Arrow,
    HomeOrEnd,
    Tab,
    BackTab,
    LoneModifier,
    EnterOrEsc,
    FunctionKey,
    HoldDown,
    ControlEdit,
    ClickField,
    ClickCheckBox,
    ExponentRun,
    HelpMnemonic,
    HelpButton,
};

// The weight is relative to the sum of the table, not a percentage: with a sum of 915, Character
// at 340 comes up in about 37 of 100 picks.
struct WeightedAction {
    Action action;
    int weight;
};

// Mostly what one types into a length field; rarely the About window.
constexpr WeightedAction Actions[] = {
    {Action::Character, 340},    {Action::Backspace, 80},       {Action::Delete, 40},
    {Action::Arrow, 60},         {Action::HomeOrEnd, 30},       {Action::Tab, 50},
    {Action::BackTab, 40},       {Action::LoneModifier, 40},    {Action::EnterOrEsc, 40},
    {Action::FunctionKey, 10},   {Action::HoldDown, 40},        {Action::ControlEdit, 35},
    {Action::ClickField, 60},    {Action::ClickCheckBox, 30},
    {Action::ExponentRun, 15},   {Action::HelpMnemonic, 3},     {Action::HelpButton, 2},
};

// Exponents around the limits of the stored doubles and of the extended
// range, typed where the caret happens to be.
constexpr std::array<const char*, 11> Exponents = {"e400",  "e306",  "e305",   "e307",  "e308",  "e4932",
                                                   "e5000", "e6000", "e-400", "E+309", "e-5000"};

struct Modifier {
    Qt::KeyboardModifier flag;
    Qt::Key key;
};

constexpr std::array<Modifier, 3> Modifiers = {{
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::AltModifier, Qt::Key_Alt},
}};

// Any index other than 0 or 1 gives Edit3, so callers must keep to 0 to 2.
QLineEdit* Field(int index)
{
    return index == 0 ? Form1->Edit1 : index == 1 ? Form1->Edit2 : Form1->Edit3;
}

// Quotes the text only for a plain printable key. A capital arrives with Shift and so is named as
// a key sequence, such as Shift+A.
QString Describe(const Key& key, Qt::KeyboardModifiers modifiers)
{
    if (!key.text.isEmpty() && key.text.at(0).isPrint() && modifiers == Qt::NoModifier)
        return QStringLiteral("'%1'").arg(key.text);
    return QKeySequence(QKeyCombination(modifiers, key.key)).toString();
}

// Presses the modifiers, then the key; releases the key, then the modifiers.
void Chord(WindowDriver& driver, const Key& key, Qt::KeyboardModifiers modifiers)
{
    // The modifiers down so far go with each event. For Ctrl+A, Control is pressed with none held,
    // A is pressed and released with Ctrl, and Control's own release still carries Ctrl, since the
    // flag is cleared only afterwards.
    Qt::KeyboardModifiers held;
    for (const Modifier& modifier : Modifiers) {
        if (modifiers & modifier.flag) {
            driver.Press(ControlKey(modifier.key), held);
            held |= modifier.flag;
        }
    }
    driver.Press(key, held);
    driver.Release(key, held);
    // Walks the table backwards, so that the modifier pressed last is released first.
    for (auto modifier = Modifiers.rbegin(); modifier != Modifiers.rend(); ++modifier) {
        if (modifiers & modifier->flag) {
            driver.Release(ControlKey(modifier->key), held);
            held &= ~modifier->flag;
        }
    }
}

} // namespace

// Keeps references only, so the driver and the generator must outlive this object. The random
// window test hands the same generator to the driver too.
RandomUser::RandomUser(WindowDriver& driver, std::mt19937& random) : driver_(driver), random_(random) {}

// Gives 0 to bound - 1. The bound must be positive, as zero would divide by zero.
int RandomUser::Below(int bound)
{
    return static_cast<int>(random_() % static_cast<unsigned>(bound));
}

bool RandomUser::Chance(int percent)
{
    return Below(100) < percent;
}

// The result refers into items, so the array must outlive its use, and it must not be empty.
template <class Item, std::size_t Count>
const Item& RandomUser::OneOf(const std::array<Item, Count>& items)
{
    return items[static_cast<std::size_t>(Below(int(Count)))];
}

QString RandomUser::Act()
{
    // An overflowing text makes every update fail until it is changed; a
    // user edits it away sooner or later.
    if (const int field = driver_.OverflowingField(); field >= 0 && Chance(50))
        return RepairField(field);
    // Characters are typed far more often than erased, so texts grow; past 40 characters, half the
    // actions clear the focused field. Chance is drawn only when the earlier conditions hold, so
    // the sequence of draws also depends on the window's state.
    if (auto* field = qobject_cast<QLineEdit*>(Focus()); field && field->text().size() > 40 && Chance(50))
        return SelectAllAndErase();

    int total = 0;
    for (const WeightedAction& entry : Actions)
        total += entry.weight;
    // Each entry passed takes its weight off the pick. A pick of 430 becomes 90 after Character
    // (340), then 10 after Backspace (80), which is below 40 and selects Delete. Since the pick is
    // below the total, some entry always matches.
    int pick = Below(total);
    Action action = Actions[0].action;
    for (const WeightedAction& entry : Actions) {
        if (pick < entry.weight) {
            action = entry.action;
            break;
        }
        pick -= entry.weight;
    }

    switch (action) {
    case Action::Character:
        return TypeCharacter();
    case Action::Backspace:
        return Stroke(ControlKey(Qt::Key_Backspace));
    case Action::Delete:
        return Stroke(ControlKey(Qt::Key_Delete));
    case Action::Arrow: {
        constexpr std::array<Qt::Key, 4> arrows = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const Qt::Key arrow = OneOf(arrows);
        // A percentage roll, not a set of flags: 0 to 24 gives Shift, 25 to 34 Ctrl, and the
        // remaining 65 no modifier.
        const int modifiers = Below(100);
        return Stroke(ControlKey(arrow), modifiers < 25   ? Qt::ShiftModifier
                                         : modifiers < 35 ? Qt::ControlModifier
                                                          : Qt::NoModifier);
    }
    case Action::HomeOrEnd: {
        const Qt::Key key = Chance(50) ? Qt::Key_Home : Qt::Key_End;
        return Stroke(ControlKey(key), Chance(30) ? Qt::ShiftModifier : Qt::NoModifier);
    }
    case Action::Tab:
        return Stroke(ControlKey(Qt::Key_Tab));
    case Action::BackTab:
        // Window systems report Shift+Tab either way.
        return Stroke(ControlKey(Chance(50) ? Qt::Key_Backtab : Qt::Key_Tab), Qt::ShiftModifier);
    case Action::LoneModifier:
        return Stroke(ControlKey(OneOf(Modifiers).key));
    case Action::EnterOrEsc: {
        constexpr std::array<Qt::Key, 3> keys = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
        return Stroke(ControlKey(OneOf(keys)));
    }
    case Action::FunctionKey:
        return Stroke(ControlKey(Qt::Key(Qt::Key_F1 + Below(12))));
    case Action::HoldDown:
        return HoldDown();
    case Action::ControlEdit:
        return EditWithControl();
    case Action::ClickField:
        return ClickIntoField(Field(Below(3)));
    case Action::ClickCheckBox:
        return ClickCheckBox();
    case Action::ExponentRun: {
        // Without a mantissa the exponent joins whatever digits stand before the caret; with one,
        // the run reads like 7e400.
        const QString mantissa = Chance(50) ? QString::number(Below(10)) : QString();
        return TypeRun(mantissa + QString::fromLatin1(OneOf(Exponents)));
    }
    case Action::HelpMnemonic:
        // Bypasses Stroke because SafeAtFocus would replace an H without Ctrl by x whenever the
        // focus is outside a field.
        Chord(driver_, CharacterKey('h'), Qt::AltModifier);
        return QStringLiteral("Alt+H");
    case Action::HelpButton:
        driver_.Click(Form1->BitBtn3, Form1->BitBtn3->rect().center());
        return QStringLiteral("click on BitBtn3");
    }
    return {};
}

QString RandomUser::Stroke(Key key, Qt::KeyboardModifiers modifiers)
{
    // The swap must come before both calls, so that the description names the key really sent.
    key = SafeAtFocus(key, modifiers);
    Chord(driver_, key, modifiers);
    return Describe(key, modifiers);
}

Key RandomUser::SafeAtFocus(Key key, Qt::KeyboardModifiers modifiers) const
{
    const QWidget* focus = Focus();
    if (qobject_cast<const QLineEdit*>(focus))
        return key;
    // In a field these letters are text, but elsewhere they would act on a button even without
    // Alt. With Ctrl they pass, which lets Ctrl+C through.
    if ((key.key == Qt::Key_C || key.key == Qt::Key_H) && !(modifiers & Qt::ControlModifier))
        return CharacterKey('x');
    const bool button = focus == Form1->BitBtn2 || focus == Form1->BitBtn3;
    // Escape replaces the keys that click a focused button. The check box is not covered, so Space
    // still reaches it.
    if (button && (key.key == Qt::Key_Space || key.key == Qt::Key_Return || key.key == Qt::Key_Enter))
        return ControlKey(Qt::Key_Escape);
    return key;
}

QString RandomUser::TypeCharacter()
{
    // Out of 100: 60 digits, 8 points, 6 exponent letters, 5 minus signs, 4 plus signs, 6 spaces
    // and 11 arbitrary letters.
    const int kind = Below(100);
    char character = 'x';
    if (kind < 60)
        character = static_cast<char>('0' + Below(10));
    else if (kind < 68)
        character = '.';
    else if (kind < 74)
        character = Chance(70) ? 'e' : 'E';
    else if (kind < 79)
        character = '-';
    else if (kind < 83)
        character = '+';
    else if (kind < 89)
        character = ' ';
    else
        character = static_cast<char>('a' + Below(26));
    // Applies to the exponent letter as well: 30% are E already and 30% of the other 70% are
    // raised here, so about 51% end up as E.
    if (character >= 'a' && character <= 'z' && Chance(30))
        character = static_cast<char>(character - 'a' + 'A');
    const bool upper = character >= 'A' && character <= 'Z';
    return Stroke(CharacterKey(character), upper ? Qt::ShiftModifier : Qt::NoModifier);
}

QString RandomUser::TypeRun(const QString& run)
{
    // Each character is a full stroke with its own focus check. The run must be Latin-1, because
    // toLatin1 gives 0 for anything else.
    for (const QChar character : run) {
        const char latin = character.toLatin1();
        const bool upper = latin >= 'A' && latin <= 'Z';
        Stroke(CharacterKey(latin), upper ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return QStringLiteral("type %1").arg(run);
}

QString RandomUser::HoldDown()
{
    // The digit is drawn even when another key is then chosen.
    const std::array<Key, 8> keys = {CharacterKey(static_cast<char>('0' + Below(10))),
                                     CharacterKey('.'),
                                     CharacterKey('e'),
                                     ControlKey(Qt::Key_Backspace),
                                     ControlKey(Qt::Key_Delete),
                                     ControlKey(Qt::Key_Left),
                                     ControlKey(Qt::Key_Right),
                                     ControlKey(Qt::Key_Tab)};
    const Key& key = OneOf(keys);
    // Gives 2 to 8 repeats.
    return HoldDown(key, 2 + Below(7));
}

// Held until the keyboard repeats it: repeated presses, each after a
// repeated release, then one real release.
QString RandomUser::HoldDown(Key key, int repeats)
{
    // Checked once, before the first press. A held Tab may move the focus meanwhile, but
    // SafeAtFocus leaves Tab unchanged everywhere.
    key = SafeAtFocus(key, Qt::NoModifier);
    driver_.Press(key, Qt::NoModifier);
    // The key goes down repeats + 1 times in all: 3 repeats make 4 presses and 4 releases.
    for (int i = 0; i < repeats; ++i) {
        driver_.Release(key, Qt::NoModifier, true);
        driver_.Press(key, Qt::NoModifier, true);
    }
    driver_.Release(key, Qt::NoModifier);
    return QStringLiteral("hold %1 for %2 repeats").arg(Describe(key, Qt::NoModifier)).arg(repeats);
}

// Select all, undo, redo, cut, copy, paste, delete to the end, delete a word,
// move by words, and Ctrl+Tab, which moves nothing.
QString RandomUser::EditWithControl()
{
    const std::array<Key, 11> keys = {CharacterKey('a'),           CharacterKey('z'),
                                      CharacterKey('y'),           CharacterKey('x'),
                                      CharacterKey('c'),           CharacterKey('v'),
                                      CharacterKey('k'),           ControlKey(Qt::Key_Backspace),
                                      ControlKey(Qt::Key_Left),    ControlKey(Qt::Key_Right),
                                      ControlKey(Qt::Key_Tab)};
    return Stroke(OneOf(keys), Qt::ControlModifier);
}

QString RandomUser::ClickIntoField(QLineEdit* field)
{
    // Keeps the click off the edges: a field 100 wide gives x from 2 to 97. The width must exceed
    // 4 for Below to have a positive bound.
    const QPoint at(2 + Below(field->width() - 4), field->height() / 2);
    const bool extend = Chance(15);
    driver_.Click(field, at, extend ? Qt::ShiftModifier : Qt::NoModifier);
    return QStringLiteral("%1click into %2 at %3").arg(extend ? "Shift+" : "", field->objectName()).arg(at.x());
}

QString RandomUser::ClickCheckBox()
{
    // Gives x from 4 to 63 whatever the width of the check box.
    const QPoint at(4 + Below(60), Form1->CheckBox1->height() / 2);
    driver_.Click(Form1->CheckBox1, at);
    return QStringLiteral("click on CheckBox1 at %1").arg(at.x());
}

// Works on whichever control has the focus, so Act calls it only after finding a QLineEdit there.
QString RandomUser::SelectAllAndErase()
{
    Stroke(CharacterKey('a'), Qt::ControlModifier);
    Stroke(ControlKey(Qt::Key_Backspace));
    return QStringLiteral("Ctrl+A, Backspace");
}

QString RandomUser::RepairField(int index)
{
    QLineEdit* field = Field(index);
    // The click brings the focus to this field, which may not have it yet, and has to come first
    // because HoldDown sends its keys to the focus.
    driver_.Click(field, QPoint(field->width() - 3, field->height() / 2));
    // With the text's length as the repeat count, Backspace is pressed once more than there are
    // characters: 6 times for 1e400.
    const QString erase = HoldDown(ControlKey(Qt::Key_Backspace), int(field->text().size()));
    return QStringLiteral("click at the end of %1, then %2").arg(field->objectName(), erase);
}
