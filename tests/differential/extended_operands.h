#pragma once

// Random operands for comparing the two extended types, drawn to hit the
// places where rounding code goes wrong: ties and near-ties at the rounding
// point, results at the overflow threshold and in the subnormal range, exact
// powers of two, extreme exponents, signed zeros, infinities, NaNs and the
// encodings the unit does not support.

#include <cstdint>
#include <random>
#include <string>

namespace vantrel::differential {

struct Bits80 {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
};

struct OperandPair {
    Bits80 a;
    Bits80 b;
};

std::string Hex(Bits80 x);

class OperandGenerator {
public:
    explicit OperandGenerator(std::uint64_t seed) : random_(seed) {}

    // Any encoding at all, mostly finite numbers.
    Bits80 Any();

    OperandPair ForAdd();
    OperandPair ForMultiply();
    OperandPair ForDivide();
    OperandPair ForCompare();

    // Values near the double rounding point, the double overflow threshold
    // and across the double subnormal range.
    Bits80 ForToDouble();
    // Values near the integer rounding point, from below one half to 2^64.
    Bits80 ForRoundToInteger();
    // Integral values in [0, 2^64).
    Bits80 ForToUint64();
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

    std::uint16_t RandomSign() { return Chance(50) ? 0x8000 : 0; }
    // A significand with the integer bit set, of a random kind.
    std::uint64_t Significand();
    // The low count bits of significand replaced by a tie, a near-tie, all
    // zeros or all ones, leaving the bits above them random.
    std::uint64_t WithRoundingPattern(std::uint64_t significand, int count);
    Bits80 Finite(int biasedExponent);
    // An odd integer of exactly bits bits.
    std::uint64_t ShortInteger(int bits);
    Bits80 Special();

    std::mt19937_64 random_;
};

} // namespace vantrel::differential
