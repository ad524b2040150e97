#pragma once

// What screen readers are shown of the program's windows where Qt's own
// accessible interfaces fall short. Qt shows a window class derived straight
// from QWidget, such as the main window, as a mere client area; it is shown
// as a window, so that readers announce it with its title like any other
// window. The edit fields report their text so that a reader gets it whole
// (forms/accessible_field.h).

namespace vantrel {

// Program-wide, once the application object exists. Costs nothing until an
// assistive technology asks for an interface.
void PresentFormsToScreenReaders();

} // namespace vantrel
