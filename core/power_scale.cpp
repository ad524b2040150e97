#include "number_text.h"

#include "power_tables.h"

namespace vantrel {

namespace {

// Beyond this scale any non-zero value leaves the extended range, so the
// tables stop short of it.
constexpr std::int32_t ScaleLimit = 5120;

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

    v = apply(v, PowersLow[m % 32]);
    if ((m / 32) % 16 != 0)
        v = apply(v, PowersMid[(m / 32) % 16]);
    if (m / 512 != 0)
        v = apply(v, PowersHigh[m / 512]);
    return v;
}

} // namespace vantrel
