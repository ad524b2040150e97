#include "platform/dialog_frame.h"

namespace vantrel {

// The window manager draws the frame from the window's own hints.
void UseFixedDialogFrame(QDialog&) {}

} // namespace vantrel
