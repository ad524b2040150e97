#pragma once

// The frame of the About window and of the error box: a fixed dialog frame,
// with a caption bar that holds a close box only, no icon, no sizing border,
// and a window menu that offers moving and closing alone. On Windows the program makes that frame
// itself; elsewhere the window manager draws the frame, and the window's
// hints (a dialog with a close button only, of a fixed size) ask for it.

class QDialog;

namespace vantrel {

// From the window's construction on, for all its life. One file per
// platform: dialog_frame_windows.cpp and dialog_frame_posix.cpp.
void UseFixedDialogFrame(QDialog& dialog);

} // namespace vantrel
