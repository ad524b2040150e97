/*
 * Renders SVG art to fit a label and keeps it current: an event filter on the label redraws after
 * a resize or palette change, and each redraw reads the art again, recolours its ink and renders
 * it at device pixels.
 */
#include "vector_picture.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace vantrel {

namespace {

// The art's ink; no other colour of the art is pure black.
constexpr char InkColour[] = "#000000";

// The label owns this object as its parent, so label_ stays valid while events arrive.
class VectorPicture : public QObject {
public:
    VectorPicture(QLabel& label, const QString& path) : QObject(&label), label_(label), path_(path)
    {
        Draw();
        label.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            Draw();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Draw()
    {
        const qreal ratio = label_.devicePixelRatioF();
        // A 100 x 50 label at ratio 1.5 asks for 150 x 75 pixels; the ratio set on the image makes
        // it fill 100 x 50 again.
        QPixmap picture = QPixmap::fromImage(RenderVectorPicture(
            path_, (QSizeF(label_.size()) * ratio).toSize(), ratio, label_.palette().color(QPalette::WindowText)));
        label_.setPixmap(picture);
    }

    QLabel& label_;
    QString path_;
};

} // namespace

QImage RenderVectorPicture(const QString& path, QSize pixels, qreal ratio, const QColor& ink)
{
    QFile file(path);
    if (pixels.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray art = file.readAll();
    // Replaces text before parsing, so only ink written exactly as InkColour changes; "black" or
    // "#000" would stay.
    art.replace(InkColour, ink.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(art);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

void ShowVectorPicture(QLabel& label, const QString& path)
{
    new VectorPicture(label, path);
}

} // namespace vantrel
