#pragma once

// The keyboard behaviour of the platform's forms where Qt's differs, one
// handler each, installed on the controls it applies to.

#include <vector>

class QDialog;
class QLineEdit;
class QWidget;

namespace vantrel {

// The caption mnemonics of the window's buttons: with Alt from every
// control, alone from controls that take no typed characters, either case of
// the letter; the button is clicked at once and the focus stays where it is.
// Alt with a key that is no mnemonic types nothing into a field.
void UseMnemonics(QWidget& window);

// While a control of order that takes no arrow keys itself has the focus,
// the arrow keys move the focus through order, tab stop or not.
void MoveFocusByArrows(const std::vector<QWidget*>& order);

// Up moves the field's caret as Left does and Down as Right, with the same
// modifiers, as in a one-line field of the platform; Qt's ignores them.
void MoveCaretByUpAndDown(QLineEdit& field);

// Entering the window for the first time selects the text of the field that
// gets the focus, as entering a field from the keyboard does.
void SelectFieldOnFirstEntry(QWidget& window);

// A modal dialog's keys: Enter presses the default button only without
// Shift, Ctrl or Alt; Esc does nothing.
void UseDialogKeys(QDialog& dialog);

// The dialog's close box gives the cancel result.
void CancelByCloseBox(QDialog& dialog);

} // namespace vantrel
