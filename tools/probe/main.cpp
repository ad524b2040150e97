// vantrel-probe: runs the conversion core on commands read from standard
// input, one per line, and answers each on standard output, so that anyone
// can check the core against test vectors of their own. The commands are
// described in probe_commands.h.

#include <iostream>
#include <string>

#include "probe_commands.h"

int main()
{
    std::ios::sync_with_stdio(false);
    vantrel::StoredLengths lengths;
    std::string line;
    while (std::getline(std::cin, line)) {
        // Each answer is flushed at once, so that a driver can talk to the
        // probe line by line through a pipe.
        if (const auto answer = vantrel::probe::RunProbeLine(line, lengths))
            std::cout << *answer << '\n' << std::flush;
    }
    return 0;
}
