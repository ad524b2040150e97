#pragma once

// Pictures stored with the program, read by the format their name gives.

#include <QImage>
#include <QString>

namespace vantrel {

// Reads the picture at path (":/chipdie.bmp") as the format of its suffix.
// Qt would otherwise load every image-format plugin to probe the content,
// which costs start-up time and memory for formats the program never uses.
QImage ReadResourceImage(const QString& path);

} // namespace vantrel
