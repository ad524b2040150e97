// A text of one mebibyte pasted into the mm field, then a key release: how
// long the update takes for the kinds of text a paste can bring.

#include <benchmark/benchmark.h>

#include <string>

#include "conversion.h"

namespace {

using namespace vantrel;

constexpr std::size_t Mebibyte = std::size_t{1} << 20;

void UpdateWithPastedText(benchmark::State& state, const std::string& text)
{
    StoredLengths lengths;
    for (auto _ : state) {
        try {
            auto texts = UpdateFromField(lengths, LengthUnit::luMm, text, "0", "0", false);
            benchmark::DoNotOptimize(texts);
        } catch (const EOverflow&) {
            // Expected for the digits: the accumulator leaves the range.
        }
    }
}

// Digits: the read fails after about 4933 of them.
BENCHMARK_CAPTURE(UpdateWithPastedText, Digits, std::string(Mebibyte, '7'));
// Zeros: every character is read, the accumulator stays an exact integer.
BENCHMARK_CAPTURE(UpdateWithPastedText, Zeros, std::string(Mebibyte, '0'));
// Junk: rejected at the first character.
BENCHMARK_CAPTURE(UpdateWithPastedText, Junk, std::string(Mebibyte, 'x'));
// Blanks, skipped one by one, before a short number.
BENCHMARK_CAPTURE(UpdateWithPastedText, BlanksThenNumber, std::string(Mebibyte - 4, ' ') + "25.4");
// A million fraction digits and an exponent that cancels them.
BENCHMARK_CAPTURE(UpdateWithPastedText, FractionWithExponent,
                  "0." + std::string(Mebibyte - 11, '0') + "1e1048566");

} // namespace
