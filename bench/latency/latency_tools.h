#pragma once

// What the window latency benchmarks share: their start-up, and the
// processor time of the calling thread, which parts from the elapsed time
// where the thread waits for a processor that others hold. Repaints are
// counted as the window tests count them (paint_counter.h).

#include <QTest>

#include <time.h>

#include "application.h"
#include "windows/main_window.h"
#include "paint_counter.h"

inline qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Qt's offscreen platform unless QT_QPA_PLATFORM names another; before the
// application object is made.
inline void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Starts the program as its entry does and shows the main window; false when
// the window does not become active.
inline bool ShowMainWindow(vantrel::Application& application)
{
    vantrel::StartUp(application);
    Form1->show();
    return QTest::qWaitForWindowActive(Form1);
}
