#pragma once

// What a screen reader passes over when a window opens, told to it then. A
// reader reads out a dialog's own labels only when they hold three words or
// more, so that a short name and version go unheard.

class QString;
class QWidget;

namespace vantrel {

// Each time the window becomes active after it was shown, the text is
// spoken once, after what the reader says of the window and its focus.
void SpeakWhenOpened(QWidget& window, const QString& text);

} // namespace vantrel
