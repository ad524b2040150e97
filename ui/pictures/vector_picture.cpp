#include "pictures/vector_picture.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include "pictures/vector_art.h"
#include "clipart.h"
#include "clipart_rendering.h"

namespace vantrel {

namespace {

class VectorPicture : public QObject {
public:
    VectorPicture(QLabel& label, const Art& art) : QObject(&label), label_(label), art_(art)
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
        label_.setPixmap(QPixmap::fromImage(
            DrawnArt(art_, (QSizeF(label_.size()) * ratio).toSize(), ratio, ArtColours::Of(label_.palette()))));
    }

    QLabel& label_;
    const Art& art_;
};

} // namespace

// Drawing the clip art's shapes costs more start-up time than all the main
// window's other controls, so its drawing at its own size on a light scheme,
// which the window shows at 96 dpi, is kept as data (a test holds it to the
// painter's).
QImage DrawnArt(const Art& art, QSize pixels, qreal ratio, const ArtColours& colours)
{
    if (&art == &Clipart && pixels == QSize(ClipartRenderingWidth, ClipartRenderingHeight) && ratio == 1.0 &&
        !colours.Dark() && colours.text.rgba64() == QColor(Qt::black).rgba64())
        return QImage(reinterpret_cast<const uchar*>(ClipartRendering), ClipartRenderingWidth,
                      ClipartRenderingHeight, ClipartRenderingWidth * 4, QImage::Format_ARGB32_Premultiplied);
    return RenderArt(art, pixels, ratio, colours);
}

const Art* NamedArt(QStringView name)
{
    return name == u"clipart" ? &Clipart : nullptr;
}

void ShowVectorPicture(QLabel& label, const Art& art)
{
    new VectorPicture(label, art);
}

} // namespace vantrel
