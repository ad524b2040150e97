// Prints random vantrel-probe command lines: "random_probe_commands SEED COUNT".
// The same seed gives the same lines with any standard library and on any
// machine: the 64-bit words of mt19937_64 are fixed by the standard, and
// the draws from them are made here, not by the library's distributions,
// which differ between implementations. So the output of two probes built on
// different extended types can be compared line by line, wherever the lines
// were made.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "extended_format.h"
#include "extended_hex.h"
#include "extended_soft.h"
#include "probe_text.h"

namespace {

class CommandGenerator {
public:
    explicit CommandGenerator(std::uint64_t seed) : random_(seed) {}

    std::string Command()
    {
        const int kind = Between(0, 99);
        if (kind < 30)
            return "read " + vantrel::probe::QuoteText(NumberText());
        if (kind < 60)
            return "write " + Extended(Double()) + " " + WidthAndDecimals();
        if (kind < 68)
            return "scale " + Extended(Double()) + " " + std::to_string(Scale());
        if (kind < 95)
            return "update " + Unit() + (Chance(50) ? " 1 " : " 0 ") + vantrel::probe::QuoteText(NumberText()) +
                   " " + vantrel::probe::QuoteText(NumberText()) + " " + vantrel::probe::QuoteText(NumberText());
        if (kind < 97)
            return "reset";
        return "set " + DoubleHex(Double()) + " " + DoubleHex(Double()) + " " + DoubleHex(Double());
    }

private:
    // Every integer from low to high equally likely: the words below 2^64
    // mod span are drawn again, so that the rest fall evenly on the span.
    int Between(int low, int high)
    {
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
        const std::uint64_t uneven = (0 - span) % span;
        std::uint64_t word = random_();
        while (word < uneven)
            word = random_();
        return static_cast<int>(low + static_cast<std::int64_t>(word % span));
    }
    // A double from low to high: the top 53 bits of a word as a fraction of 1.
    double Uniform(double low, double high)
    {
        const double fraction = std::ldexp(static_cast<double>(random_() >> 11), -53);
        return low + (high - low) * fraction;
    }
    bool Chance(int percent) { return Between(0, 99) < percent; }

    template <std::size_t N>
    const char* Pick(const char* const (&choices)[N])
    {
        return choices[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
    }

    std::string Digits(int count)
    {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += static_cast<char>('0' + Between(0, 9));
        return s;
    }

    // How many digits: mostly few, sometimes past the 19 the accumulator
    // holds exactly, the 128 fraction digits an exponent counts in full, or
    // the about 4933 that overflow the accumulator.
    int DigitCount()
    {
        const int kind = Between(0, 99);
        if (kind < 70)
            return Between(0, 8);
        if (kind < 88)
            return Between(9, 25);
        if (kind < 96)
            return Between(120, 135);
        if (kind < 98)
            return Between(300, 400);
        return Between(4920, 4945);
    }

    std::string Exponent()
    {
        static const char* const Fixed[] = {"4932", "4933", "5000", "5119", "5120", "4294967297", "2147483648",
                                            "4294967295", "99999999999", "308", "309", "324", "325", "0"};
        std::string e = Pick({"e", "E"});
        e += Pick({"", "", "-", "+"});
        if (Chance(25))
            return e + Fixed[Between(0, 13)];
        return e + std::to_string(Between(0, Chance(50) ? 30 : 400));
    }

    std::string NumberText()
    {
        const int kind = Between(0, 99);
        if (kind < 3)
            return Pick({"", " ", "   ", "-", "+", ".", "-.", "e5", "- 5", "\t1", "+Inf", "-Inf", "Nan"});
        std::string s(static_cast<std::size_t>(Chance(20) ? Between(1, 4) : 0), ' ');
        s += Pick({"", "", "", "-", "+"});
        s += Digits(DigitCount());
        if (Chance(50)) {
            // Appended in two steps: a C string before a temporary string
            // trips GCC 12's -Wrestrict at -O3 (a false alarm).
            s += '.';
            s += Digits(DigitCount());
        }
        if (Chance(30))
            s += Exponent();
        if (Chance(12)) {
            // Junk somewhere: a bad character, a second point or sign, a blank.
            static const char* const Junk[] = {",", "x", " ", ".", "-", "+", "e", "\t", "\"", "\\", "\x01", "\xE4", "0"};
            const auto at = static_cast<std::size_t>(Between(0, static_cast<int>(s.size())));
            s.insert(at, Junk[Between(0, 12)]);
        }
        return s;
    }

    // Doubles of every kind the program hands the writer and the steps.
    double Double()
    {
        using namespace vantrel::double_format;
        const int kind = Between(0, 99);
        const double sign = Chance(50) ? -1.0 : 1.0;
        if (kind < 25) { // short decimals, often on a rounding half
            // Exact powers, so that no library's pow takes part.
            static const double Tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
            return sign * (static_cast<double>(Between(0, 2000000)) + (Chance(50) ? 0.5 : 0.0)) / Tens[Between(0, 8)];
        }
        if (kind < 45) // any magnitude
            return sign * std::ldexp(1.0 + Uniform(0, 1), Between(SubnormalUnitExponent, MaxExponent));
        if (kind < 55) // around the fixed form's end at 2^120
            return sign * std::ldexp(1.0 + Uniform(-0.01, 0.01), 120);
        if (kind < 65) // near the step overflow limits and the largest double
            return sign * std::ldexp(Uniform(1.0, 2.0), Between(MaxExponent - 13, MaxExponent));
        if (kind < 72) // subnormal doubles
            return sign * std::ldexp(static_cast<double>(Between(1, 1 << 20)), SubnormalUnitExponent);
        if (kind < 78) {
            static const double Specials[] = {0.0, 1.0, 25.4, 1000.0, 0.0005, 9.9996, 1e-5, 123456789012.345,
                                              0.00015, 0.0045, 1.0005, 19.999999999999996};
            return sign * Specials[Between(0, 11)];
        }
        if (kind < 82) // infinities and NaNs
            return std::copysign(std::bit_cast<double>((std::uint64_t{ExponentMask} << FractionBits) |
                                                       (Chance(50) ? 0 : static_cast<std::uint64_t>(Between(1, 1 << 30)))),
                                 sign);
        return std::bit_cast<double>(random_());
    }

    static std::string DoubleHex(double d)
    {
        std::string text;
        vantrel::AppendHex(text, std::bit_cast<std::uint64_t>(d), 16);
        return text;
    }

    // The double widened exactly, as the program hands it to the writer.
    static std::string Extended(double d) { return vantrel::ExtendedHex(vantrel::SoftExtended::FromDouble(d).Bits()); }

    std::string WidthAndDecimals()
    {
        static const char* const Program[] = {"12 3", "12 4", "12 0", "23 -1"};
        if (Chance(70))
            return Program[Between(0, 3)];
        const int width = Chance(80) ? Between(0, 40) : Between(200, 300);
        const int decimals = Chance(80) ? Between(-3, 25) : Between(200, 230);
        return std::to_string(width) + " " + std::to_string(decimals);
    }

    int Scale()
    {
        static const int Fixed[] = {0, 27, 28, -27, -28, 4932, 4933, -4951, -4952, 5119, 5120, -5119, -5120};
        if (Chance(30))
            return Fixed[Between(0, 12)];
        return Between(-5200, 5200);
    }

    std::string Unit() { return Pick({"mm", "inch", "mil"}); }

    std::mt19937_64 random_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SEED COUNT\n", argv[0]);
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[1], nullptr, 0);
    const long count = std::strtol(argv[2], nullptr, 0);
    CommandGenerator generator(seed);
    for (long i = 0; i < count; ++i)
        std::printf("%s\n", generator.Command().c_str());
    return 0;
}
