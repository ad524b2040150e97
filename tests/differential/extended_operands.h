#pragma once

// Random operands for comparing the two extended types, drawn to hit the
// places where rounding code goes wrong: ties and near-ties at the rounding
// point, results at the overflow threshold and in the subnormal range, exact
// powers of two, extreme exponents, signed zeros, infinities, NaNs and the
// encodings the unit does not support.

#include <cstdint>
#include <random>

#include "extended_format.h"

namespace vantrel::differential {

struct OperandPair {
    ExtendedBits a;
    ExtendedBits b;
};

class OperandGenerator {
public:
    explicit OperandGenerator(std::uint64_t seed) : random_(seed) {}

    // Any encoding at all, mostly finite numbers.
    ExtendedBits Any();

    OperandPair ForAdd();
    OperandPair ForMultiply();
    OperandPair ForDivide();
    OperandPair ForCompare();

    // Values near the double rounding point, the double overflow threshold
    // and across the double subnormal range.
    ExtendedBits ForToDouble();
    // Values near the integer rounding point, from below one half to 2^64.
    ExtendedBits ForRoundToInteger();
    // Integral values in [0, 2^64).
    ExtendedBits ForToUint64();
    // Doubles of every class, as bits.
    std::uint64_t DoubleBits();
    // Integers of every length.
    std::uint64_t Integer();

private:
    std::uint64_t Next() { return random_(); }
    // 0 ... n − 1.
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }
    int Between(int low, int high) { return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low + 1))); }
    bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }

    std::uint16_t RandomSign() { return static_cast<std::uint16_t>(Chance(50) ? extended_format::SignBit : 0); }
    // A significand with the integer bit set, of a random kind.
    std::uint64_t Significand();
    // The low count bits of significand replaced by a tie, a near-tie, all
    // zeros or all ones, leaving the bits above them random.
    std::uint64_t WithRoundingPattern(std::uint64_t significand, int count);
    ExtendedBits Finite(int biasedExponent);
    // An odd integer of exactly bits bits.
    std::uint64_t ShortInteger(int bits);
    ExtendedBits Special();

    std::mt19937_64 random_;
};

} // namespace vantrel::differential
