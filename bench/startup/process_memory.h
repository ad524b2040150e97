#pragma once

// The memory a process holds, as the kernel sums it over all its mappings.

#include <sys/types.h>

#include <optional>

namespace vantrel::bench {

struct ProcessMemory {
    long residentKib = 0;     // pages in memory, shared ones counted in full
    long proportionalKib = 0; // shared pages divided among their sharers
};

// From /proc/PID/smaps_rollup; nothing when the process is gone or the
// file cannot be read.
std::optional<ProcessMemory> ReadProcessMemory(pid_t pid);

} // namespace vantrel::bench
