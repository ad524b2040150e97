/*
 * Forks and execs a program with just two environment variables, learns through a pipe when exec
 * was reached or why it failed, and later ends and reaps the child. The constructor blocks until
 * the pipe reports or closes, and throws unless exec succeeded. End serves callers, the destructor
 * and the failed constructor alike; the processor time is known only after it has run.
 */
#include "program_launch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace vantrel::bench {

namespace {

// How long the program may take to leave after SIGTERM before SIGKILL follows.
constexpr int EndGraceMs = 5000;

// Only async-signal-safe calls between fork and exec: the child reports the
// moment before exec, and errno if exec fails, through a close-on-exec pipe.
[[noreturn]] void ExecChild(int reportFd, char* const argv[], char* const envp[])
{
    // The probe's standard output carries only its figures.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (write(reportFd, &now, sizeof now) != static_cast<ssize_t>(sizeof now))
        _exit(127);
    // Returns only on failure. It does not search PATH, so the command's first word must be a path
    // to the program.
    execve(argv[0], argv, envp);
    const int error = errno;
    if (write(reportFd, &error, sizeof error) != static_cast<ssize_t>(sizeof error))
        _exit(127);
    _exit(127);
}

Clock::time_point ToClock(const timespec& t)
{
    // steady_clock is CLOCK_MONOTONIC on Linux.
    return Clock::time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
}

// End of file before size bytes gives false, which the constructor relies on to recognise a
// successful exec.
bool ReadFully(int fd, void* buffer, std::size_t size)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = read(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::chrono::nanoseconds ToDuration(const timeval& t)
{
    return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
}

bool WaitReadable(int fd, int timeoutMs)
{
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, timeoutMs) > 0;
}

} // namespace

LaunchedProgram::LaunchedProgram(const std::vector<std::string>& command, const std::string& display)
{
    if (command.empty())
        throw std::runtime_error("no program given");

    // Built before fork: the child must not allocate.
    std::vector<std::string> environment{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
    // These arrays point into the strings of command and environment, so neither vector may change
    // before the fork.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));

    pid_ = fork();
    if (pid_ < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(error));
    }
    if (pid_ == 0) {
        close(report[0]);
        ExecChild(report[1], argv.data(), envp.data());
    }
    // Were this write end left open, the second read below would never see end of file and would
    // hang after a successful exec.
    close(report[1]);

    timespec execAt{};
    const bool gotTime = ReadFully(report[0], &execAt, sizeof execAt);
    int execError = 0;
    // A successful exec closes the child's end, so this read finds nothing; bytes arriving here
    // are the errno of a failed one.
    const bool execFailed = gotTime && ReadFully(report[0], &execError, sizeof execError);
    close(report[0]);
    // The descriptor turns readable when the child exits. The child is not yet reaped, so its pid
    // cannot have passed to another process.
    exitFd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (!gotTime || execFailed || exitFd_ < 0) {
        const std::string reason = execFailed ? std::strerror(execError) : "the child did not report";
        // The destructor does not run when a constructor throws, so the child is reaped and the
        // descriptor closed here.
        End();
        throw std::runtime_error("cannot start " + command[0] + ": " + reason);
    }
    execAt_ = ToClock(execAt);
}

LaunchedProgram::~LaunchedProgram() { End(); }

void LaunchedProgram::End()
{
    // Makes repeated calls harmless, and keeps -1 from reaching kill, where it would address every
    // process the caller may signal.
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    // Without a descriptor there is nothing to wait on, so SIGKILL follows at once.
    if (exitFd_ < 0 || !WaitReadable(exitFd_, EndGraceMs))
        kill(pid_, SIGKILL);
    rusage usage{};
    // Reaps the child and collects its usage in one call, retried when a signal interrupts it.
    while (wait4(pid_, nullptr, 0, &usage) < 0 && errno == EINTR) {
    }
    processorTime_ = ToDuration(usage.ru_utime) + ToDuration(usage.ru_stime);
    pid_ = -1;
    if (exitFd_ >= 0)
        close(exitFd_);
    exitFd_ = -1;
}

} // namespace vantrel::bench
