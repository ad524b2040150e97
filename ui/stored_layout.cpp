#include "stored_layout.h"

#include "layout_scaling.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include "resource_image.h"
#include "substitute_font.h"

namespace vantrel {

namespace {

// The window font of both layouts.
constexpr const char* WindowFontFamily = "MS Sans Serif";
constexpr int WindowFontPoints = 8;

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

// What only a window on screen needs is done at its first showing, before
// its first paint: labels take the size of their text and pictures are read.
// A window built at start-up and kept hidden, like the About window, so
// measures no text and decodes no picture before the main window shows.
class FirstShowing : public QObject {
public:
    explicit FirstShowing(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            for (QLabel* label : watched->findChildren<QLabel*>()) {
                SizeToText(*label);
                const QString picture = label->property(PictureProperty).toString();
                if (!picture.isEmpty())
                    label->setPixmap(QPixmap::fromImage(ReadResourceImage(picture)));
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
    LoadSubstituteFonts();
}

void UseWindowFontByDefault()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : DesignDpi;
    QFont font(QString::fromLatin1(WindowFontFamily));
    font.setPixelSize(qRound(WindowFontPoints * dpi / 72.0));
    UseSubstituteFamily(font);
    QApplication::setFont(font);
}

void ApplyStoredLayout(QWidget& window)
{
    UseWholePixelFont(window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont))
            UseWholePixelFont(*child);
    }
    ScaleToDisplay(window);
    new FirstShowing(window);
}

} // namespace vantrel
