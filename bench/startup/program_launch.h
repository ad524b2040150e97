#pragma once

// Starts the program under test as a child process with a clean
// environment, so that no setting of the caller's session changes what it
// loads, and ends it again.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace vantrel::bench {

using Clock = std::chrono::steady_clock;

class LaunchedProgram {
public:
    // Runs command[0] with the arguments command[1...] and only DISPLAY and
    // QT_QPA_PLATFORM=xcb in its environment. Throws std::runtime_error
    // when the program cannot be started.
    LaunchedProgram(const std::vector<std::string>& command, const std::string& display);
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;

    pid_t Pid() const { return pid_; }
    // The moment just before the exec call, taken in the child.
    Clock::time_point ExecAt() const { return execAt_; }
    // Becomes readable when the program has ended.
    int ExitFd() const { return exitFd_; }

    // SIGTERM, then SIGKILL if the program has not ended within a few
    // seconds; reaps it. Does nothing the second time.
    void End();

    // The processor time, user and system, that the program and the children
    // it reaped used from exec to its end; known once End() has reaped it.
    std::chrono::nanoseconds ProcessorTime() const { return processorTime_; }

private:
    pid_t pid_ = -1;
    int exitFd_ = -1;
    Clock::time_point execAt_;
    std::chrono::nanoseconds processorTime_{};
};

} // namespace vantrel::bench
