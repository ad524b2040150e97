#pragma once

// A change of a screen's density while the program runs, the way the
// platform under test reports one: on Qt's offscreen platform the screen's
// configuration changes; on Windows every window shown on the screen gets
// WM_DPICHANGED with the rectangle Windows suggests, the window grown or
// shrunk by the ratio of the densities about its top-left corner.

class QScreen;

void ChangeScreenDensity(QScreen& screen, int dpi);
