#pragma once

// Showing a dialog modally the way the platform's forms do: centred on the
// screen at its first showing and where it was left afterwards, the focus on
// its first tab stop, the window that was active before activated again.

class QDialog;

namespace vantrel {

// Modal results.
inline constexpr int ModalOk = 1;
inline constexpr int ModalCancel = 2;

// Returns ModalOk or ModalCancel.
int ShowModal(QDialog& dialog);

} // namespace vantrel
