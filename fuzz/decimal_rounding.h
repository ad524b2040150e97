#pragma once

// The decimal number n × 10^scale rounded once to the nearest extended real,
// ties to even, computed exactly with big integers: the value a reader that
// rounds only once would give, independent of the core's arithmetic.

#include <cstdint>

#include "big_unsigned.h"
#include "extended_format.h"

namespace vantrel::fuzz {

struct RoundedExtended {
    enum class Kind {
        Finite,
        Overflow,   // rounds beyond the largest finite extended real
        BelowNormal // would be subnormal: not modelled, the caller skips it
    };
    Kind kind = Kind::Finite;
    ExtendedBits bits;
};

RoundedExtended RoundToExtended(const BigUnsigned& n, int scale, bool negative);

// True when n × 10^scale is larger than the largest finite extended real.
bool ExceedsLargestExtended(const BigUnsigned& n, int scale);

// How many extended reals lie between a and b, both finite with the same
// sign bit: 0 when they are equal, 1 for neighbours.
unsigned __int128 StepsApart(ExtendedBits a, ExtendedBits b);

} // namespace vantrel::fuzz
