// Writes resources/clipart_rendering.h: the main window's clip art as the
// program's painter draws it at its own size, 120 x 97 pixels, on a light
// scheme, which the main window shows at 96 dpi without drawing it. Built as
// vantrel-render-clipart; run it after the art or the drawing changed:
//
//     cmake --build build --target vantrel-render-clipart
//     build/ui/vantrel-render-clipart resources
//
// The test generated_clipart_rendering writes it anew and compares it with
// the committed file; dark_palette_test holds its pixels to the painter's.

#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

#include "pictures/vector_art.h"
#include "clipart.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QSize size(qRound(vantrel::Clipart.width), qRound(vantrel::Clipart.height));
    const QImage image = vantrel::RenderArt(vantrel::Clipart, size, 1.0, vantrel::ArtColours{});

    QByteArray text;
    text += "// The main window's clip art as the painter draws it at 120 x 97 pixels on a\n"
            "// light scheme: premultiplied 0xAARRGGBB, rows top to bottom.\n"
            "// Written by tools/render_clipart.cpp; do not edit.\n"
            "#pragma once\n\n#include <QRgb>\n\nnamespace vantrel {\n\n";
    text += QByteArray("inline constexpr int ClipartRenderingWidth = ") + QByteArray::number(size.width()) + ";\n";
    text += QByteArray("inline constexpr int ClipartRenderingHeight = ") + QByteArray::number(size.height()) + ";\n";
    text += "inline constexpr QRgb ClipartRendering[] = {\n";
    int column = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            text += column == 0 ? "    " : " ";
            text += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
            if (++column == 8) {
                text += '\n';
                column = 0;
            }
        }
    }
    if (column != 0)
        text += '\n';
    text += "};\n\n} // namespace vantrel\n";

    QFile file(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/clipart_rendering.h"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file.fileName()));
        return 1;
    }
    return 0;
}
