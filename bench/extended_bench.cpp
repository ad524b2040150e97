// The software extended type against the x87 unit: each operation over a
// ring of normal operands, so that neither constant folding nor one lucky
// operand decides the figure.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <random>

#include "extended_hard.h"
#include "extended_soft.h"

namespace {

using vantrel::HardExtended;
using vantrel::SoftExtended;

constexpr std::size_t RingSize = 1024;

// Normal operands of the magnitudes the core works with: doubles from
// 10^-6 to 10^9, widened.
template <typename T>
std::array<T, RingSize> Operands(unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> exponent(-6.0, 9.0);
    std::array<T, RingSize> ring;
    for (T& x : ring)
        x = T::FromDouble(std::pow(10.0, exponent(random)));
    return ring;
}

template <typename T, typename F>
void Binary(benchmark::State& state, F operation)
{
    const auto a = Operands<T>(1);
    const auto b = Operands<T>(2);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operation(a[i], b[i]));
        i = (i + 1) % RingSize;
    }
}

template <typename T>
void Multiply(benchmark::State& state)
{
    Binary<T>(state, [](T x, T y) { return x * y; });
}

template <typename T>
void Divide(benchmark::State& state)
{
    Binary<T>(state, [](T x, T y) { return x / y; });
}

template <typename T>
void Add(benchmark::State& state)
{
    Binary<T>(state, [](T x, T y) { return x + y; });
}

template <typename T>
void ToDouble(benchmark::State& state)
{
    const auto a = Operands<T>(3);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i].ToDouble());
        i = (i + 1) % RingSize;
    }
}

BENCHMARK(Multiply<HardExtended>);
BENCHMARK(Multiply<SoftExtended>);
BENCHMARK(Divide<HardExtended>);
BENCHMARK(Divide<SoftExtended>);
BENCHMARK(Add<HardExtended>);
BENCHMARK(Add<SoftExtended>);
BENCHMARK(ToDouble<HardExtended>);
BENCHMARK(ToDouble<SoftExtended>);

} // namespace
