#pragma once

// A picture drawn from vector art at the size of its control, sharp on every
// display. Its ink, the pure black of the art, takes the control's text
// colour, so that the strokes and figures stay legible on a dark scheme too;
// its other colours stay as drawn.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class QLabel;

namespace vantrel {

// The art at path (an SVG resource) rendered into an image of pixels, a
// device pixel ratio of ratio, with its black ink painted in ink.
QImage RenderVectorPicture(const QString& path, QSize pixels, qreal ratio, const QColor& ink);

// Shows the art at path in label, filling it, and draws it anew when the
// label's size or palette changes.
void ShowVectorPicture(QLabel& label, const QString& path);

} // namespace vantrel
