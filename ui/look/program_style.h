#pragma once

// The program's one style: the platform's own, with the controls' edges
// drawn as the layouts describe them (control_edges.h), the check box's
// square, the scroll bars and the error box at the control's density
// (control_metrics.h), and the rest before a hint left to the hints' own
// precise timer (hints.h).

class QApplication;

namespace vantrel {

// Program-wide, before any window is built.
void UseProgramStyle(QApplication& application);

} // namespace vantrel
