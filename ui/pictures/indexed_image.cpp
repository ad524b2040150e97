#include "pictures/indexed_image.h"

#include <QList>

namespace vantrel {

QImage ToImage(const IndexedImage& image)
{
    // The indexed image only borrows the pixels; the conversion copies them.
    QImage indexed(image.pixels.data(), image.width, image.height, image.width, QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(image.palette.begin(), image.palette.end()));
    return indexed.convertToFormat(QImage::Format_ARGB32);
}

} // namespace vantrel
