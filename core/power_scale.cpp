#include "number_text.h"

#include <iterator>

#include "power_tables.h"

namespace vantrel {

namespace {

// Beyond this scale any non-zero value leaves the extended range, so the
// tables stop short of it.
constexpr std::int32_t ScaleLimit = 5120;

// A scale s splits into s mod 32, (s div 32) mod 16 and s div 512, which
// index PowersLow (10^0 ... 10^31), PowersMid (10^(32 i)) and PowersHigh
// (10^(512 i)); index 0 of the last two is a step not taken.
// tools/gen_power_tables.py writes the tables at these sizes.
constexpr std::int32_t LowSpan = 32;
constexpr std::int32_t MidDigits = 16;
constexpr std::int32_t MidSpan = LowSpan * MidDigits;
static_assert(std::ssize(PowersLow) == LowSpan);
static_assert(std::ssize(PowersMid) == MidDigits);
static_assert(std::ssize(PowersHigh) * MidSpan == ScaleLimit);

} // namespace

Extended ScaleByPowerOfTen(Extended v, std::int32_t s)
{
    if (s == 0)
        return v;
    if (s >= ScaleLimit)
        return Extended::FromBits(PositiveInfinityBits);
    if (s <= -ScaleLimit)
        return Extended();

    const bool divide = s < 0;
    const std::int32_t m = divide ? -s : s;
    const auto apply = [divide](Extended x, Extended power) { return divide ? x / power : x * power; };

    v = apply(v, PowersLow[m % LowSpan]);
    if ((m / LowSpan) % MidDigits != 0)
        v = apply(v, PowersMid[(m / LowSpan) % MidDigits]);
    if (m / MidSpan != 0)
        v = apply(v, PowersHigh[m / MidSpan]);
    return v;
}

} // namespace vantrel
