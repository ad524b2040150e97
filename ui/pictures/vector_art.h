#pragma once

// Vector art stored as data (written by the generators in tools/) and drawn
// with the painter at whatever size and density it is shown, so that no
// picture needs an SVG renderer. A picture is a list of shapes painted in
// order, each one path filled or stroked with one paint.

#include <QColor>
#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <span>
#include <string_view>

class QPainter;
class QPainterPath;
class QPalette;
class QRectF;

namespace vantrel {

// How a shape's paint follows the window's colour scheme.
enum class ArtRole : std::uint8_t {
    Fixed, // the colour as drawn on every scheme
    Area,  // a face or the paper: turns dark on a dark scheme, as in a negative
    Line,  // a stroke or figure: black is the text colour; turns light on a dark scheme
};

// Round ends and joins, or flat ends with mitred joins.
enum class ArtCap : std::uint8_t { Round, Flat };

struct ArtStop {
    float offset;
    QRgb colour;
};

struct ArtGradient {
    float x1, y1, x2, y2;
    std::span<const ArtStop> stops;
};

struct ArtShape {
    ArtRole role;
    bool stroke;   // strokes the path, or else fills it
    QRgb colour;   // as drawn on a light scheme, unless gradient names one
    int gradient;  // index into the picture's gradients, or -1
    float width;   // of a stroke
    bool evenOdd;  // fill rule
    ArtCap cap;
    // One letter a step: M and L take a point, C three, Z none.
    std::string_view steps;
    std::span<const float> points;
};

struct Art {
    float width, height;
    std::span<const ArtShape> shapes;
    std::span<const ArtGradient> gradients;
};

// The colours a scheme gives the art: the window's and its text's; a scheme
// is dark where the text is lighter than the window.
struct ArtColours {
    QColor window = Qt::white;
    QColor text = Qt::black;

    static ArtColours Of(const QPalette& palette);
    bool Dark() const { return text.lightnessF() > window.lightnessF(); }
};

// The colour of a paint drawn as drawn on this scheme.
QColor ArtColour(ArtRole role, QRgb drawn, const ArtColours& colours);

// The shape's path on the art's plane.
QPainterPath ArtPath(const ArtShape& shape);

// Draws the art stretched to fill target.
void DrawArt(QPainter& painter, const Art& art, const QRectF& target, const ArtColours& colours);

// The art filling an image of pixels, of device pixel ratio ratio, on a
// transparent ground.
QImage RenderArt(const Art& art, QSize pixels, qreal ratio, const ArtColours& colours);

} // namespace vantrel
