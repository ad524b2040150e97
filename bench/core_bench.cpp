// The core's hot paths, with glibc's strtold and snprintf on the same inputs
// as the yardstick a C++ programmer would reach for.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "conversion.h"

namespace {

using namespace vantrel;

// Taken in turn through i++ % size, so a reading figure is the mean over four shapes: short,
// leading zero, four decimals, exponent.
constexpr std::array<const char*, 4> Texts = {"25.4", "0.0394", "1234.5678", "1.5e-3"};
constexpr std::array<double, 4> Values = {0.03937007874015748, 39.37007874015748, 1234.5678, 1.5e-3};

void UpdateFixed(benchmark::State& state)
{
    // Made once outside the timed loop and handed to each update in turn.
    StoredLengths lengths;
    for (auto _ : state) {
        // The two other texts already match the 25.4 mm being read: 1 inch and 1000 thousandths of
        // an inch, each padded to 12 characters.
        auto texts = UpdateFromField(lengths, LengthUnit::luMm, "25.4", "      1.0000", "        1000", false);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(UpdateFixed);

void UpdatePrecise(benchmark::State& state)
{
    StoredLengths lengths;
    for (auto _ : state) {
        auto texts = UpdateFromField(lengths, LengthUnit::luMm, "25.4", " 1.00000000000000E+0000",
                                     " 1.00000000000000E+0003", true);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(UpdatePrecise);

void ReadText(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        auto r = RealFromText(Texts[i++ % Texts.size()]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(ReadText);

void GlibcStrtold(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        long double r = std::strtold(Texts[i++ % Texts.size()], nullptr);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(GlibcStrtold);

void WriteFixed(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        // Width 12 and 4 decimals, as in the %12.4Lf given to glibc; both sides widen the double
        // inside the timed loop.
        auto t = RealToText(Extended::FromDouble(Values[i++ % Values.size()]), 12, 4);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(WriteFixed);

// glibc's writer in the format given, on the values the core's writer takes.
void GlibcSnprintf(benchmark::State& state, const char* format)
{
    std::size_t i = 0;
    char buffer[256];
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, format, static_cast<long double>(Values[i++ % Values.size()]));
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK_CAPTURE(GlibcSnprintf, Fixed, "%12.4Lf");

void WriteScientific(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        // 23 is the length of a precise text such as " 1.00000000000000E+0000": sign place, digit,
        // point, 14 decimals, E, exponent sign and four digits.
        auto t = RealToText(Extended::FromDouble(Values[i++ % Values.size()]), 23, -1);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(WriteScientific);

// The same 14 decimals, but unpadded and with a two-digit exponent for these values: 1.5e-3 gives
// 1.50000000000000e-03, 20 characters.
BENCHMARK_CAPTURE(GlibcSnprintf, Scientific, "%.14Le");

} // namespace

// Stays outside the unnamed namespace, where the main it defines would not be the program's entry
// point.
BENCHMARK_MAIN();
