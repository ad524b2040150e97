/*
 * Picks the Rss and Pss sums out of the kernel's per-process summary and reports them only when
 * both were found.
 */
#include "process_memory.h"

#include <fstream>
#include <string>

namespace vantrel::bench {

std::optional<ProcessMemory> ReadProcessMemory(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    ProcessMemory memory;
    bool haveResident = false;
    bool haveProportional = false;
    std::string key;
    long kib = 0;
    std::string unit;
    // Lines read "Rss:   12345 kB"; the first line names the address range.
    std::string header;
    // Dropped first, because its address range would fail the numeric read and end the loop at
    // once.
    std::getline(rollup, header);
    while (rollup >> key >> kib >> unit) {
        if (key == "Rss:") {
            memory.residentKib = kib;
            haveResident = true;
        } else if (key == "Pss:") {
            memory.proportionalKib = kib;
            haveProportional = true;
        }
    }
    // A file that did not open also ends here, with neither flag set.
    if (!haveResident || !haveProportional)
        return std::nullopt;
    return memory;
}

} // namespace vantrel::bench
