/*
 * Decodes a picture with the one format its suffix names; a failed read gives a null image.
 */
#include "pictures/resource_image.h"

#include <QFileInfo>
#include <QImageReader>

namespace vantrel {

QImage ReadResourceImage(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace vantrel
