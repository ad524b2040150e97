#pragma once

// A text for a screen reader to speak when it has said what it is saying,
// though nothing on screen changes. Each platform's Qt has its own way. One
// file each, chosen by the build (cmake/platform.cmake, ui/CMakeLists.txt):
// announcement_qt68.cpp on Qt 6.8 and later (Qt's announcement event, which
// its bridges hand on as such); announcement_atspi.cpp on Linux before Qt
// 6.8 (an object of the notification role, named by the text, reported
// shown); and announcement_windows.cpp on Windows before Qt 6.8 (a change of
// value to the text, which Qt's UI Automation bridge raises as a
// notification).

class QAccessibleEvent;
class QString;
class QWidget;

namespace vantrel {

// Sends the text from origin, the control the user works in. Only while an
// assistive technology listens (QAccessible::isActive()).
void Announce(QWidget& origin, const QString& text);

// The text that an accessibility event sent by Announce carries; empty for
// any other event. For the tests, which watch the events.
QString AnnouncedText(QAccessibleEvent& event);

} // namespace vantrel
