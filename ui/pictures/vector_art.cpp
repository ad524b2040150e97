#include "pictures/vector_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <cmath>

#include "base/colour_contrast.h"

namespace vantrel {

namespace {

QBrush Paint(const Art& art, const ArtShape& shape, const ArtColours& colours)
{
    if (shape.gradient < 0)
        return ArtColour(shape.role, shape.colour, colours);
    const ArtGradient& gradient = art.gradients[static_cast<std::size_t>(shape.gradient)];
    QLinearGradient linear(gradient.x1, gradient.y1, gradient.x2, gradient.y2);
    for (const ArtStop& stop : gradient.stops)
        linear.setColorAt(stop.offset, ArtColour(shape.role, stop.colour, colours));
    return linear;
}

} // namespace

ArtColours ArtColours::Of(const QPalette& palette)
{
    return {palette.color(QPalette::Window), palette.color(QPalette::WindowText)};
}

// On a dark scheme the greys of the art count from the window's colour
// towards the text's: an area's grey goes the less far the lighter it was
// drawn, and at most 35 % of the way, so that white paper becomes the
// window's colour and the darkest face stays dark; a line's grey goes at
// least 60 % of the way, and black all of it. Every line then stands off
// every area, and the window, by more than 3:1.
QColor ArtColour(ArtRole role, QRgb drawn, const ArtColours& colours)
{
    if (role == ArtRole::Fixed)
        return QColor::fromRgba(drawn);
    if (!colours.Dark())
        return role == ArtRole::Line && (drawn & RGB_MASK) == 0 ? colours.text : QColor::fromRgba(drawn);
    const double grey = qGray(drawn) / 255.0;
    const double share = role == ArtRole::Area ? 0.35 * std::pow(1.0 - grey, 0.6) : 1.0 - 0.4 * grey;
    return MixColour(colours.window, colours.text, share);
}

QPainterPath ArtPath(const ArtShape& shape)
{
    QPainterPath path;
    std::size_t at = 0;
    const auto point = [&shape, &at] {
        const QPointF p(shape.points[at], shape.points[at + 1]);
        at += 2;
        return p;
    };
    for (const char step : shape.steps) {
        switch (step) {
        case 'M':
            path.moveTo(point());
            break;
        case 'L':
            path.lineTo(point());
            break;
        case 'C': {
            const QPointF c1 = point();
            const QPointF c2 = point();
            path.cubicTo(c1, c2, point());
            break;
        }
        default:
            path.closeSubpath();
            break;
        }
    }
    path.setFillRule(shape.evenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    return path;
}

void DrawArt(QPainter& painter, const Art& art, const QRectF& target, const ArtColours& colours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // Stretched, not kept in proportion: strokes widen with their direction's scale.
    painter.scale(target.width() / art.width, target.height() / art.height);
    for (const ArtShape& shape : art.shapes) {
        const QPainterPath path = ArtPath(shape);
        if (shape.stroke) {
            const bool round = shape.cap == ArtCap::Round;
            painter.strokePath(path, QPen(Paint(art, shape, colours), shape.width, Qt::SolidLine,
                                          round ? Qt::RoundCap : Qt::FlatCap, round ? Qt::RoundJoin : Qt::MiterJoin));
        } else {
            painter.fillPath(path, Paint(art, shape, colours));
        }
    }
    painter.restore();
}

QImage RenderArt(const Art& art, QSize pixels, qreal ratio, const ArtColours& colours)
{
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        DrawArt(painter, art, QRectF(QPointF(0, 0), QSizeF(pixels)), colours);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace vantrel
