#pragma once

// Qt shows a window class derived straight from QWidget, such as the main
// window, to screen readers as a mere client area; this makes it a window,
// so that readers announce it with its title like any other window.

namespace vantrel {

// Program-wide, once the application object exists.
void AnnounceFormsAsWindows();

} // namespace vantrel
