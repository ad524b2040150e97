// The two backends of the extended type, bit for bit: the x87 unit
// (HardExtended) and the software model (SoftExtended), on any operand
// encodings, for every operation the core uses. An overflow is an outcome
// like any other and must happen in both or in neither.
//
// Input: byte 0 selects the operation; bytes 1-10 and 11-20 are the two
// operands (the sign-and-exponent word, then the significand, little-endian).
// The conversions from a double or an integer take bytes 1-8 as its bits.
// Missing bytes count as zero.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "extended_hard.h"
#include "extended_soft.h"
#include "fuzz_describe.h"
#include "fuzz_input.h"
#include "overflow.h"
#include "property_check.h"

using namespace vantrel;
using vantrel::fuzz::Little;

namespace {

enum class Operation : std::uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    Compare,
    RoundToInteger,
    ToUint64,
    ToDouble,
    Negate,
    Abs,
    Classify,
    FromDouble,
    FromInteger,
    Count
};

struct Outcome {
    bool overflow = false;
    std::uint16_t signExponent = 0;
    std::uint64_t bits = 0;   // significand, double bits, integer or flags
    std::int64_t number = 0;  // binary exponent
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <class E>
Outcome ValueOf(E x)
{
    return {false, x.SignExponent(), x.Significand(), 0};
}

Outcome Flags(std::uint64_t bits, std::int64_t number = 0)
{
    return {false, 0, bits, number};
}

std::uint64_t Bit(bool b, int position) { return static_cast<std::uint64_t>(b) << position; }

template <class E>
Outcome Apply(Operation operation, E a, E b, std::uint64_t raw)
{
    try {
        switch (operation) {
        case Operation::Add: return ValueOf(a + b);
        case Operation::Subtract: return ValueOf(a - b);
        case Operation::Multiply: return ValueOf(a * b);
        case Operation::Divide: return ValueOf(a / b);
        case Operation::Compare:
            return Flags(Bit(a == b, 0) | Bit(a < b, 1) | Bit(a <= b, 2) | Bit(a > b, 3) | Bit(a >= b, 4));
        case Operation::RoundToInteger: return ValueOf(a.RoundToInteger());
        case Operation::ToUint64: return Flags(a.ToUint64());
        case Operation::ToDouble: return Flags(std::bit_cast<std::uint64_t>(a.ToDouble()));
        case Operation::Negate: return ValueOf(-a);
        case Operation::Abs: return ValueOf(a.Abs());
        case Operation::Classify:
            return Flags(Bit(a.IsNaN(), 0) | Bit(a.IsInfinite(), 1) | Bit(a.IsFinite(), 2) | Bit(a.IsZero(), 3) |
                                Bit(a.IsNegative(), 4),
                            a.BinaryExponent());
        case Operation::FromDouble: return ValueOf(E::FromDouble(std::bit_cast<double>(raw)));
        case Operation::FromInteger: return ValueOf(E::FromInteger(raw));
        case Operation::Count: break;
        }
    } catch (const EOverflow&) {
        return {true, 0, 0, 0};
    }
    return {};
}

// ToUint64 is defined for integral values in [0, 2^64) only.
bool IsUint64(HardExtended x)
{
    const HardExtended limit = HardExtended::FromBits(0x403F, std::uint64_t{1} << 63);
    return x.IsFinite() && x.RoundToInteger() == x && x >= HardExtended() && x < limit;
}

std::string Describe(const Outcome& o)
{
    if (o.overflow)
        return "overflow";
    return fuzz::Hex(HardExtended::FromBits(o.signExponent, o.bits)) + " / " + std::to_string(o.number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto operation = static_cast<Operation>(data[0] % static_cast<std::uint8_t>(Operation::Count));
    const ExtendedBits a{static_cast<std::uint16_t>(Little(data, size, 1, 2)), Little(data, size, 3, 8)};
    const ExtendedBits b{static_cast<std::uint16_t>(Little(data, size, 11, 2)), Little(data, size, 13, 8)};
    const std::uint64_t raw = Little(data, size, 1, 8);

    const HardExtended hardA = HardExtended::FromBits(a);
    if (operation == Operation::ToUint64 && !IsUint64(hardA))
        return 0;
    const Outcome hard = Apply(operation, hardA, HardExtended::FromBits(b), raw);
    const Outcome soft = Apply(operation, SoftExtended::FromBits(a), SoftExtended::FromBits(b), raw);
    VANTREL_REQUIRE(hard == soft, "operation " + std::to_string(static_cast<int>(operation)) + " on " +
                                      ExtendedHex(a) + ", " + ExtendedHex(b) + " (raw " + std::to_string(raw) +
                                      "): x87 " + Describe(hard) + ", software " + Describe(soft));
    return 0;
}
