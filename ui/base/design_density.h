#pragma once

// The density the windows are designed at, and the rule that turns a font's
// points into whole pixels at a density: what the layout rule and the
// platforms' control metrics both build on.

namespace vantrel {

// The windows' positions, sizes and font heights are pixels at 96 pixels
// per inch, where the window font's line height is 13 pixels.
inline constexpr int DesignDpi = 96;
inline constexpr int DesignLineHeight = 13;

// A font's height in points as the platform's whole pixels at a density.
inline int PointsToPixels(double points, double dpi)
{
    return static_cast<int>(points * dpi / 72.0 + 0.5);
}

} // namespace vantrel
