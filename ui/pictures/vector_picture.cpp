#include "pictures/vector_picture.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include "clipart.h"
#include "pictures/vector_art.h"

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
        label_.setPixmap(QPixmap::fromImage(RenderArt(art_, (QSizeF(label_.size()) * ratio).toSize(), ratio,
                                                      ArtColours::Of(label_.palette()))));
    }

    QLabel& label_;
    const Art& art_;
};

} // namespace

const Art* NamedArt(QStringView name)
{
    return name == u"clipart" ? &Clipart : nullptr;
}

void ShowVectorPicture(QLabel& label, const Art& art)
{
    new VectorPicture(label, art);
}

} // namespace vantrel
