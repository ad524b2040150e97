#pragma once

// Small images kept as data in the program (written by the generators in
// tools/): palette indices, one byte a pixel, and the palette. The pictures
// shown at start-up are kept so, because reading an image file would load
// Qt's image reader, its format handlers and their libraries first.

#include <QImage>
#include <QRgb>

#include <span>

namespace vantrel {

struct IndexedImage {
    int width, height;
    std::span<const QRgb> palette;
    std::span<const unsigned char> pixels; // rows top to bottom
};

// A copy of the image in 32-bit colour with alpha.
QImage ToImage(const IndexedImage& image);

} // namespace vantrel
