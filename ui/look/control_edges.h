#pragma once

// The edges of the controls as the layouts describe them: edit fields and
// the check box's square with a sunken three-dimensional border, buttons
// raised. Qt's style draws them with a grey outline that stands barely 2:1
// against a light window and less against a dark one; here every edge of a
// control stands at least 3:1 against the window, in the colours of the
// scheme, the top and left edges of a sunken border (the bottom and right of
// a raised one) at 4.5:1, so that the border still reads as sunken or raised.

#include <QStyle>

class QPainter;
class QStyleOption;

namespace vantrel {

// Draws element as above, for the program's style (program_style.h); false
// for the elements that the style beneath draws.
bool DrawControlEdge(QStyle::PrimitiveElement element, const QStyleOption& option, QPainter& painter);
bool DrawControlEdge(QStyle::ControlElement element, const QStyleOption& option, QPainter& painter);

} // namespace vantrel
