// The software extended type against the x87 unit, operation by operation:
// random operands from a fixed seed (VANTREL_DIFFERENTIAL_SEED overrides
// it), every result compared bit for bit and the overflow failure compared
// as an outcome of its own.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "extended_hard.h"
#include "extended_hex.h"
#include "extended_operands.h"
#include "extended_soft.h"

#ifndef VANTREL_DIFFERENTIAL_CASES
// The count applies to each test, and the build may define another. A case can hold several
// comparisons, as with the sum and the difference of one pair.
#define VANTREL_DIFFERENTIAL_CASES 1000000
#endif

namespace {

using vantrel::EOverflow;
using vantrel::HardExtended;
using vantrel::SoftExtended;
using vantrel::ExtendedBits;
using vantrel::ExtendedHex;
using vantrel::differential::OperandGenerator;
using vantrel::differential::OperandPair;

constexpr std::uint64_t Cases = VANTREL_DIFFERENTIAL_CASES;
constexpr std::uint64_t DefaultSeed = 0x7A2E1C0DE5EED;
// The limit is checked between cases, not between comparisons, so a test can report slightly more:
// nine failures followed by a case whose sum and difference both differ make eleven.
constexpr int MaxReported = 10;

// A stable hash of a test's name (FNV-1a), the same on every platform.
std::uint64_t NameHash(const std::string& name)
{
    // Each byte is xored in before the multiplication, and the unsigned product wraps modulo 2^64.
    // The cast to unsigned char keeps a negative char from being sign-extended into the upper
    // bits, which would make the hash depend on the platform's char.
    std::uint64_t h = 0xCBF29CE484222325;
    for (const char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return h;
}

std::uint64_t Seed()
{
    // Base 0 takes decimal, 0x for hexadecimal and a leading 0 for octal, so 010 means 8. The
    // decimal seed printed by a run can be passed back as it is. A text without a number gives
    // seed 0.
    if (const char* text = std::getenv("VANTREL_DIFFERENTIAL_SEED"))
        return std::strtoull(text, nullptr, 0);
    return DefaultSeed;
}

// A result's bits, or the overflow failure. A double's bits go into the
// significand.
struct Outcome {
    bool overflow = false;
    ExtendedBits bits;
    // Equality is on bits and not on numeric value: zeros of different sign differ, and NaNs agree
    // only with the same sign and payload.
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::string Describe(Outcome o) { return o.overflow ? std::string("EOverflow") : ExtendedHex(o.bits); }

template <typename T>
T Make(ExtendedBits b)
{
    return T::FromBits(b);
}

template <typename T>
Outcome OutcomeOf(T x)
{
    return {false, x.Bits()};
}

// Only EOverflow becomes an outcome; any other exception passes through and fails the test.
template <typename T, typename F>
Outcome Run(F operation)
{
    try {
        return operation();
    } catch (const EOverflow&) {
        // The bits stay at their defaults, so that two overflows compare equal.
        return {true, {}};
    }
}

enum class Binary { Add, Subtract, Multiply, Divide };

template <typename T>
Outcome Apply(Binary op, ExtendedBits a, ExtendedBits b)
{
    // The operands are built and the operation is run inside the guarded call, so one body serves
    // both types and an overflow in either becomes a comparable outcome.
    return Run<T>([&] {
        const T x = Make<T>(a), y = Make<T>(b);
        switch (op) {
        case Binary::Add: return OutcomeOf(x + y);
        case Binary::Subtract: return OutcomeOf(x - y);
        case Binary::Multiply: return OutcomeOf(x * y);
        case Binary::Divide: return OutcomeOf(x / y);
        }
        return Outcome{};
    });
}

// Every operation has its own stream from the one seed, so that a test can
// be repeated alone.
class ExtendedDifferential : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        seed_ = Seed();
        // The generator needs the seed and the test's name, which are at hand only here, hence the
        // optional. Since the name is mixed in, renaming a test changes the operands it draws.
        generator_.emplace(seed_ ^ NameHash(name));
        std::cout << "seed " << seed_ << " (VANTREL_DIFFERENTIAL_SEED), " << Cases << " cases\n";
        RecordProperty("seed", std::to_string(seed_));
    }

    // Valid only once SetUp has filled the optional.
    OperandGenerator& Generator() { return *generator_; }
    bool Done(std::uint64_t i) const { return i >= Cases || failures_ >= MaxReported; }

    // A mismatch is reported without ending the test, so the loop goes on until Done stops it.
    // Case i cannot be reached directly: repeat the run with the same seed, and the cases before
    // it are drawn again in the same order.
    void Expect(Outcome hard, Outcome soft, const std::string& what, std::uint64_t i)
    {
        if (hard == soft)
            return;
        ++failures_;
        ADD_FAILURE() << what << ": x87 " << Describe(hard) << ", soft " << Describe(soft) << " (seed " << seed_
                      << ", case " << i << ")";
    }

    void ExpectBinary(Binary op, const char* symbol, OperandPair p, std::uint64_t i)
    {
        Expect(Apply<HardExtended>(op, p.a, p.b), Apply<SoftExtended>(op, p.a, p.b),
               ExtendedHex(p.a) + " " + symbol + " " + ExtendedHex(p.b), i);
    }

private:
    std::uint64_t seed_ = 0;
    std::optional<OperandGenerator> generator_;
    int failures_ = 0;
};

TEST_F(ExtendedDifferential, AddAndSubtract)
{
    for (std::uint64_t i = 0; !Done(i); ++i) {
        const OperandPair p = Generator().ForAdd();
        ExpectBinary(Binary::Add, "+", p, i);
        ExpectBinary(Binary::Subtract, "-", p, i);
    }
}

TEST_F(ExtendedDifferential, Multiply)
{
    for (std::uint64_t i = 0; !Done(i); ++i)
        ExpectBinary(Binary::Multiply, "*", Generator().ForMultiply(), i);
}

TEST_F(ExtendedDifferential, Divide)
{
    for (std::uint64_t i = 0; !Done(i); ++i)
        ExpectBinary(Binary::Divide, "/", Generator().ForDivide(), i);
}

template <typename T>
Outcome Comparisons(ExtendedBits a, ExtendedBits b)
{
    const T x = Make<T>(a), y = Make<T>(b);
    // Packs the five answers into one mask so that a single comparison covers them. An equal pair
    // gives 1 + 4 + 16 = 21, a smaller left operand 2 + 4 = 6, a larger one 8 + 16 = 24, and a
    // pair for which no relation holds gives 0.
    const unsigned results = (x == y ? 1u : 0u) | (x < y ? 2u : 0u) | (x <= y ? 4u : 0u) | (x > y ? 8u : 0u) |
                             (x >= y ? 16u : 0u);
    return {false, {0, results}};
}

TEST_F(ExtendedDifferential, Compare)
{
    for (std::uint64_t i = 0; !Done(i); ++i) {
        const OperandPair p = Generator().ForCompare();
        Expect(Comparisons<HardExtended>(p.a, p.b), Comparisons<SoftExtended>(p.a, p.b),
               "== < <= > >= of " + ExtendedHex(p.a) + ", " + ExtendedHex(p.b), i);
    }
}

TEST_F(ExtendedDifferential, RoundToInteger)
{
    for (std::uint64_t i = 0; !Done(i); ++i) {
        const ExtendedBits x = Generator().ForRoundToInteger();
        Expect(OutcomeOf(Make<HardExtended>(x).RoundToInteger()), OutcomeOf(Make<SoftExtended>(x).RoundToInteger()),
               "RoundToInteger " + ExtendedHex(x), i);
    }
}

template <typename T>
Outcome ToDouble(ExtendedBits x)
{
    // Narrowing can raise EOverflow, so it runs under the guard. The double travels as its bit
    // pattern, which keeps the sign of a zero visible.
    return Run<T>([&] { return Outcome{false, {0, std::bit_cast<std::uint64_t>(Make<T>(x).ToDouble())}}; });
}

TEST_F(ExtendedDifferential, ToDouble)
{
    for (std::uint64_t i = 0; !Done(i); ++i) {
        const ExtendedBits x = Generator().ForToDouble();
        Expect(ToDouble<HardExtended>(x), ToDouble<SoftExtended>(x), "ToDouble " + ExtendedHex(x), i);
    }
}

TEST_F(ExtendedDifferential, ToUint64)
{
    for (std::uint64_t i = 0; !Done(i); ++i) {
        const ExtendedBits x = Generator().ForToUint64();
        Expect({false, {0, Make<HardExtended>(x).ToUint64()}}, {false, {0, Make<SoftExtended>(x).ToUint64()}},
               "ToUint64 " + ExtendedHex(x), i);
    }
}

// Each case draws a double and then an integer from the same stream. Swapping or skipping a draw
// would change the operands of every later case for a given seed.
TEST_F(ExtendedDifferential, FromDoubleAndInteger)
{
    for (std::uint64_t i = 0; !Done(i); ++i) {
        // Through a volatile so that the hardware, not the compiler, widens.
        const volatile double d = std::bit_cast<double>(Generator().DoubleBits());
        Expect(OutcomeOf(HardExtended::FromDouble(d)), OutcomeOf(SoftExtended::FromDouble(d)),
               "FromDouble " + ExtendedHex({0, std::bit_cast<std::uint64_t>(double{d})}), i);
        const volatile std::uint64_t n = Generator().Integer();
        Expect(OutcomeOf(HardExtended::FromInteger(n)), OutcomeOf(SoftExtended::FromInteger(n)),
               "FromInteger " + ExtendedHex({0, std::uint64_t{n}}), i);
    }
}

template <typename T>
Outcome Classes(ExtendedBits b)
{
    const T x = Make<T>(b);
    // The flags go into the sign-and-exponent word and the binary exponent into the significand,
    // so one comparison covers both. The value -1 sets finite and negative, 4 + 16 = 20. A
    // negative exponent wraps to its 64-bit two's complement, which still compares exactly.
    const unsigned flags = (x.IsNaN() ? 1u : 0u) | (x.IsInfinite() ? 2u : 0u) | (x.IsFinite() ? 4u : 0u) |
                           (x.IsZero() ? 8u : 0u) | (x.IsNegative() ? 16u : 0u);
    return {false, {static_cast<std::uint16_t>(flags), static_cast<std::uint64_t>(x.BinaryExponent())}};
}

TEST_F(ExtendedDifferential, ClassesAndSigns)
{
    for (std::uint64_t i = 0; !Done(i); ++i) {
        const ExtendedBits x = Generator().Any();
        const std::string what = ExtendedHex(x);
        Expect(Classes<HardExtended>(x), Classes<SoftExtended>(x), "classes of " + what, i);
        Expect(OutcomeOf(Make<HardExtended>(x).Abs()), OutcomeOf(Make<SoftExtended>(x).Abs()), "Abs " + what, i);
        Expect(OutcomeOf(-Make<HardExtended>(x)), OutcomeOf(-Make<SoftExtended>(x)), "negation of " + what, i);
    }
}

} // namespace
