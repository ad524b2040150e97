#include "stored_layout.h"

#include "layout_scaling.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

namespace vantrel {

namespace {

// A label with this property shows the named picture, loaded on first showing.
constexpr const char* PictureProperty = "picture";

// A layout states font sizes in points; the platform turns them into whole
// pixels at the layout's 96 dpi (8 points are 11 pixels), where Qt would keep
// fractions. Other densities scale these pixels.
void UseWholePixelFont(QWidget& widget)
{
    QFont font = widget.font();
    if (font.pointSizeF() <= 0)
        return;
    font.setPixelSize(qRound(font.pointSizeF() * DesignDpi / 72.0));
    widget.setFont(font);
}

// Labels take the size of their text: one line, or the lines that a
// word-wrapped text needs at the stored width.
void SizeToText(QLabel& label)
{
    if (label.text().isEmpty())
        return;
    if (label.wordWrap())
        label.resize(label.width(), label.heightForWidth(label.width()));
    else
        label.resize(label.sizeHint());
}

class PictureLoader : public QObject {
public:
    explicit PictureLoader(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            for (QLabel* label : watched->findChildren<QLabel*>()) {
                const QString picture = label->property(PictureProperty).toString();
                if (!picture.isEmpty())
                    label->setPixmap(QPixmap(picture));
            }
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

void UseSubstituteFonts()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QString::fromLatin1(SubstituteFontFamily));
}

void ApplyStoredLayout(QWidget& window)
{
    UseWholePixelFont(window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont))
            UseWholePixelFont(*child);
    }
    ScaleToDisplay(window);
    for (QLabel* label : window.findChildren<QLabel*>())
        SizeToText(*label);
    new PictureLoader(window);
}

} // namespace vantrel
