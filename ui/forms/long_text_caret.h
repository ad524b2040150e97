#pragma once

// A line edit lays out and paints its whole text at every repaint, and a
// blinking caret repaints the field twice a second: with a pasted mebibyte in
// it each repaint takes a good part of a second, and the idle program would
// keep a processor busy for as long as the field has the focus. While the
// field with the focus holds a long text its caret stands still instead.

class QLineEdit;

namespace vantrel {

// Texts longer than this keep the caret from blinking.
inline constexpr int LongTextLength = 65536;

// For the field's whole life.
void SteadyCaretForLongText(QLineEdit& field);

} // namespace vantrel
