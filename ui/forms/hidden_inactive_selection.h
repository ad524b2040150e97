#pragma once

// Qt drops a field's selection when the focus moves to another control, but
// keeps painting it while the field's window is inactive, for instance while
// the About window or the error box has the focus; the platform's fields
// show none then.

class QLineEdit;

namespace vantrel {

// The field's inactive selection colours become those of its plain text, so
// the selection is not seen while its window is inactive; they follow a
// change of the application's palette.
void HideSelectionWhileInactive(QLineEdit& field);

} // namespace vantrel
