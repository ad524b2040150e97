// vantrel-probe: runs the conversion core on commands read from standard
// input, one per line, and answers each on standard output, so that anyone
// can check the core against test vectors of their own. The commands are
// described in probe_commands.h.
//
// Exit code 0 when every line was read and every answer written; 1, with one
// line on standard error, when standard input could not be read or an answer
// could not be written: a driver must never take lost answers for a pass.

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "binary_streams.h"
#include "probe_commands.h"

namespace {

int Fail(const char* what, int error)
{
    std::cerr << "vantrel-probe: cannot " << what;
    if (error != 0)
        std::cerr << ": " << std::strerror(error);
    std::cerr << '\n';
    return 1;
}

} // namespace

int main()
{
    vantrel::probe::UseBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    vantrel::StoredLengths lengths;
    std::string line;
    errno = 0;
    while (std::getline(std::cin, line)) {
        // Each answer is flushed at once, so that a driver can talk to the
        // probe line by line through a pipe.
        if (const auto answer = vantrel::probe::RunProbeLine(line, lengths)) {
            std::cout << *answer << '\n' << std::flush;
            if (!std::cout)
                return Fail("write an answer to standard output", errno);
        }
        errno = 0;
    }
    // The end of the input sets only eofbit; a failed read sets badbit.
    if (std::cin.bad())
        return Fail("read standard input", errno);
    return 0;
}
