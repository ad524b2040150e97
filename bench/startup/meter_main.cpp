// vantrel-startup-meter PROGRAM [ARGUMENT...]
//
// Starts PROGRAM on the X display named by DISPLAY and prints one line:
//   map_ms=… painted_ms=… rss_kib=… pss_kib=… drawings=… cpu_ms=…
// map_ms: from exec to the program's first top-level window being mapped;
// painted_ms: from exec to the end of that window's first painting;
// rss_kib, pss_kib: its resident and proportional memory one second after
// the window was mapped; drawings: the damage reports of the first painting;
// cpu_ms: the processor time it used from exec until it was ended.
// The program is then ended. Exit status 0, 1 for bad use or a missing
// display, 2 when the program does not show and paint a window.

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "first_paint.h"
#include "process_memory.h"
#include "program_launch.h"
#include "window_watch.h"

namespace vantrel::bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MapTimeout = std::chrono::seconds(30);
constexpr auto MemorySampleDelay = std::chrono::seconds(1);
// Long enough to span a toolkit's deferred layout and second paint, shorter
// than the half-period of a blinking caret (500 ms), which must not count.
constexpr auto PaintQuiet = std::chrono::milliseconds(200);

struct StartupFigures {
    Clock::duration toMap{};
    Clock::duration toPainted{};
    ProcessMemory memory;
    int drawings = 0;
    Clock::duration processorTime{};
};

class ProbeFailure : public std::exception {
public:
    explicit ProbeFailure(std::string what) : what_(std::move(what)) {}
    const char* what() const noexcept override { return what_.c_str(); }

private:
    std::string what_;
};

// Waits until the X connection has data, the program has ended or the
// deadline has passed; true when the program has ended.
bool WaitForActivity(const WindowWatch& watch, const LaunchedProgram& program, Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd entries[2] = {{watch.Fd(), POLLIN, 0}, {program.ExitFd(), POLLIN, 0}};
    poll(entries, 2, static_cast<int>(std::max<long long>(left, 0)));
    return (entries[1].revents & POLLIN) != 0;
}

Window WaitForMappedWindow(WindowWatch& watch, const LaunchedProgram& program, Clock::time_point& mappedAt)
{
    const auto deadline = program.ExecAt() + MapTimeout;
    while (Clock::now() < deadline) {
        while (const auto event = watch.TakeEvent()) {
            if (event->kind != WindowEvent::Kind::Mapped)
                continue;
            // A window that names no owner is taken too: the display is the
            // benchmark's own, with no other client mapping windows.
            const auto owner = watch.OwnerOf(event->window);
            if (!owner || *owner == program.Pid()) {
                mappedAt = event->at;
                return event->window;
            }
        }
        if (WaitForActivity(watch, program, deadline))
            throw ProbeFailure("the program ended before it mapped a window");
    }
    throw ProbeFailure("the program mapped no window within the time limit");
}

void FollowPainting(WindowWatch& watch, const LaunchedProgram& program, Window window, FirstPaint& paint,
                    Clock::time_point until)
{
    while (Clock::now() < until) {
        while (const auto event = watch.TakeEvent()) {
            if (event->kind == WindowEvent::Kind::Damaged && event->window == window)
                paint.Damaged(event->at);
        }
        if (WaitForActivity(watch, program, until))
            throw ProbeFailure("the program ended while its window was open");
    }
    paint.Passed(Clock::now());
}

StartupFigures MeasureStartup(const std::vector<std::string>& command)
{
    WindowWatch watch;
    LaunchedProgram program(command, watch.DisplayName());

    Clock::time_point mappedAt;
    const Window window = WaitForMappedWindow(watch, program, mappedAt);
    FirstPaint paint(PaintQuiet);
    FollowPainting(watch, program, window, paint, mappedAt + MemorySampleDelay);
    const auto memory = ReadProcessMemory(program.Pid());
    program.End();

    if (!paint.LastDrawing())
        throw ProbeFailure("the program's window was never painted");
    if (!memory)
        throw ProbeFailure("cannot read the program's memory figures");
    if (!paint.Done())
        std::fprintf(stderr, "vantrel-startup-meter: the window was still being painted at the memory sample\n");
    return {mappedAt - program.ExecAt(), *paint.LastDrawing() - program.ExecAt(), *memory, paint.DrawingCount(),
            program.ProcessorTime()};
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

} // namespace

} // namespace vantrel::bench

int main(int argc, char* argv[])
{
    using namespace vantrel::bench;
    if (argc < 2) {
        std::fprintf(stderr, "usage: vantrel-startup-meter PROGRAM [ARGUMENT...]\n");
        return 1;
    }
    try {
        const StartupFigures figures = MeasureStartup(std::vector<std::string>(argv + 1, argv + argc));
        std::printf("map_ms=%.2f painted_ms=%.2f rss_kib=%ld pss_kib=%ld drawings=%d cpu_ms=%.2f\n",
                    Milliseconds(figures.toMap), Milliseconds(figures.toPainted), figures.memory.residentKib,
                    figures.memory.proportionalKib, figures.drawings, Milliseconds(figures.processorTime));
        return 0;
    } catch (const ProbeFailure& failure) {
        std::fprintf(stderr, "vantrel-startup-meter: %s\n", failure.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantrel-startup-meter: %s\n", error.what());
        return 1;
    }
}
