#pragma once

// A label that shows vector art filling it, drawn anew at the label's size
// and density and in its colour scheme whenever one of them changes
// (vector_art.h says how the art follows the scheme).

#include <QImage>
#include <QSize>
#include <QStringView>

class QLabel;

namespace vantrel {

struct Art;
struct ArtColours;

// The art drawn at these pixels for a density and a scheme, as RenderArt
// draws it (vector_art.h); the clip art's usual drawing comes from data.
QImage DrawnArt(const Art& art, QSize pixels, qreal ratio, const ArtColours& colours);

// The art a layout names for a picture ("clipart"), or null for a picture
// stored as an image.
const Art* NamedArt(QStringView name);

// Shows art in label, filling it.
void ShowVectorPicture(QLabel& label, const Art& art);

} // namespace vantrel
