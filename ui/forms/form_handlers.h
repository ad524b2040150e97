#pragma once

// Hands a window's events to its handlers. Every handler runs inside
// CallHandler, so a failure reaches the error report, never Qt.

#include <functional>

class QAbstractButton;
class QLineEdit;
class QObject;

namespace vantrel {

using Handler = std::function<void(QObject* sender)>;

// Runs handler once for each key released in field, also the Menu key
// released into the field's context menu; a key held down with auto-repeat
// counts once, at its final release.
void OnKeyUp(QLineEdit& field, Handler handler);

void OnClick(QAbstractButton& button, Handler handler);

} // namespace vantrel
