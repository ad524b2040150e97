// The probe's command executor on any lines: it never crashes, and it
// answers every line except an empty one or a "#" comment (after dropping
// one trailing carriage return) with exactly one line of printable ASCII.
// The stored lengths carry over from line to line, as in the probe.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_describe.h"
#include "probe_commands.h"
#include "property_check.h"

using namespace vantrel;
using namespace vantrel::fuzz;

namespace {

bool PrintableLine(std::string_view answer)
{
    for (const char c : answer) {
        if (c < ' ' || c > '~')
            return false;
    }
    return !answer.empty();
}

void CheckLine(std::string_view line, StoredLengths& lengths)
{
    const auto answer = probe::RunProbeLine(line, lengths);
    std::string_view command = line;
    if (command.ends_with('\r'))
        command.remove_suffix(1);
    const bool answered = !command.empty() && command.front() != '#';
    VANTREL_REQUIRE(answer.has_value() == answered, Quoted(line));
    if (answer)
        VANTREL_REQUIRE(PrintableLine(*answer), Quoted(line) + " -> " + Quoted(*answer));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    StoredLengths lengths;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        CheckLine(input.substr(0, end), lengths);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return 0;
}
