#include "base/colour_contrast.h"

#include <algorithm>
#include <array>

namespace vantrel {

namespace {

// x to the power 1/5 for x in (0, 1], by Newton's method from above, where
// each step comes down towards the root until a step no longer does.
constexpr double FifthRoot(double x)
{
    double root = 1.0;
    for (;;) {
        const double squared = root * root;
        const double next = (4.0 * root + x / (squared * squared)) / 5.0;
        if (next >= root)
            return root;
        root = next;
    }
}

// The linear light of each 8-bit sRGB channel value, built by the compiler:
// the controls' edges are measured at each paint, and the mathematics
// library's power function would, at its first call, page in its tables,
// which under a light scheme nothing else touches (the pictures call it
// only under a dark one, vector_art.cpp).
constexpr std::array<double, 256> LinearLight = [] {
    std::array<double, 256> table{};
    for (int level = 0; level < 256; ++level) {
        const double value = level / 255.0;
        const double base = (value + 0.055) / 1.055;
        // base^2.4 = base^2 * (base^2)^(1/5)
        table[static_cast<std::size_t>(level)] =
            value <= 0.03928 ? value / 12.92 : base * base * FifthRoot(base * base);
    }
    return table;
}();

// The relative luminance of an sRGB colour.
double Luminance(const QColor& colour)
{
    const auto channel = [](int level) { return LinearLight[static_cast<std::size_t>(level)]; };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MixColour(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

} // namespace vantrel
