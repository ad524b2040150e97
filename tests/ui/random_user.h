#pragma once

// A user at the keyboard and the mouse of the main window, acting at random:
// typing number characters and letters, editing and moving keys, Tab and
// Shift+Tab, modifiers on their own, Enter and Esc, keys held down until they
// repeat, the clipboard keys, clicks on the check box and into the fields,
// exponents that overflow, now and then the About window. It never ends the
// program: keys that would click the close button are left out.

#include <QString>

#include <array>
#include <random>

#include "window_driver.h"

class RandomUser {
public:
    RandomUser(WindowDriver& driver, std::mt19937& random);

    // One action, which may take several key and mouse events; returns what
    // it was, for the account of a failed run.
    QString Act();

private:
    QString Stroke(Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString TypeCharacter();
    QString TypeRun(const QString& run);
    QString HoldDown();
    QString HoldDown(Key key, int repeats);
    QString EditWithControl();
    QString ClickIntoField(QLineEdit* field);
    QString ClickCheckBox();
    QString SelectAllAndErase();
    QString RepairField(int field);
    // A key that would close the program or click a button where the focus
    // is now becomes one that does nothing there.
    Key SafeAtFocus(Key key, Qt::KeyboardModifiers modifiers) const;

    int Below(int bound);
    bool Chance(int percent);
    template <class Item, std::size_t Count>
    const Item& OneOf(const std::array<Item, Count>& items);

    WindowDriver& driver_;
    std::mt19937& random_;
};
