#include "forms/stored_layout.h"

#include "forms/layout_scaling.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include "platform/window_density.h"
#include "pictures/resource_image.h"
#include "pictures/vector_picture.h"
#include "forms/density_follower.h"
#include "forms/hidden_inactive_selection.h"
#include "forms/long_text_caret.h"
#include "forms/substitute_font.h"

namespace vantrel {

namespace {

// The window font of both layouts.
constexpr const char* WindowFontFamily = "MS Sans Serif";
constexpr int WindowFontPoints = 8;

// A label with this property shows the named picture, loaded on first
// showing: vector art by its name, or an image by its resource path.
constexpr const char* PictureProperty = "picture";

// A layout states font sizes in points; the platform turns them into whole
// pixels at the layout's 96 dpi (8 points are 11 pixels), where Qt would keep
// fractions. Other densities scale these pixels.
void UseWholePixelFont(QWidget& widget)
{
    QFont font = widget.font();
    if (font.pointSizeF() <= 0)
        return;
    font.setPixelSize(PointsToPixels(font.pointSizeF(), DesignDpi));
    widget.setFont(font);
}

// A control's font of its own that is the layouts' window font (the About
// window's notice differs from it only in its character set, which Qt does
// not know) takes the window's font instead, which the density scales by
// itself: scaled as a font of its own, it would come out a pixel smaller than
// its neighbours' at most densities. The window's font has its substitute
// family already, at the same whole pixels.
bool IsWindowFont(const QFont& font, const QFont& windowFont)
{
    return font.family() == QLatin1String(WindowFontFamily) && font.pixelSize() == windowFont.pixelSize() &&
           font.weight() == windowFont.weight() && font.style() == windowFont.style();
}

// The layouts' window font is one that no system has under its name, and
// the controls measure their texts while the layout builds them: were the
// window's font left as the layout sets it until ApplyStoredLayout, each
// such measure would load a fallback face. So the moment the layout sets it,
// before it builds the controls, the font takes whole pixels and its
// substitute family; at the layouts' density that is the application's font
// itself, whose glyphs are loaded already.
class SubstituteWhenSet : public QObject {
public:
    explicit SubstituteWhenSet(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange) {
            auto& window = *static_cast<QWidget*>(watched);
            window.removeEventFilter(this);
            UseWholePixelFont(window);
            QFont font = window.font();
            UseSubstituteFamily(font, window.devicePixelRatioF());
            window.setFont(font);
            deleteLater();
        }
        return false;
    }
};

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

void SizeLabelsToText(QWidget& window)
{
    for (QLabel* label : window.findChildren<QLabel*>())
        SizeToText(*label);
}

// What only a window on screen needs is done when it shows, before its
// paint: labels take the size of their text, at every showing, as a new
// density may have come while the window was hidden; pictures are read at
// the first. A window built at start-up and kept hidden, like the About
// window, so measures no text and decodes no picture before the main window
// shows.
class Showing : public QObject {
public:
    explicit Showing(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto& window = static_cast<QWidget&>(*watched);
            SizeLabelsToText(window);
            if (!picturesRead_)
                ReadPictures(window);
            picturesRead_ = true;
        }
        return false;
    }

private:
    static void ReadPictures(QWidget& window)
    {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            const QString picture = label->property(PictureProperty).toString();
            if (const Art* art = NamedArt(picture))
                ShowVectorPicture(*label, *art);
            else if (!picture.isEmpty())
                label->setPixmap(QPixmap::fromImage(ReadResourceImage(picture)));
        }
    }

    bool picturesRead_ = false;
};

} // namespace

void UseWindowFontByDefault()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : DesignDpi;
    QFont font(QString::fromLatin1(WindowFontFamily));
    font.setPixelSize(PointsToPixels(WindowFontPoints, dpi));
    UseSubstituteFamily(font, screen ? screen->devicePixelRatio() : 1.0);
    // The windows' texts are 8-bit characters of the system's ANSI code page,
    // all of which the substitute fonts hold: no other font stands in for a
    // missing character, so that Qt does not ask the system for a list of
    // fallback fonts for each font it loads, which costs start-up time. Every
    // font of the windows takes this from the default.
    font.setStyleStrategy(QFont::NoFontMerging);
    QApplication::setFont(font);
}

void PrepareForStoredLayout(QWidget& window)
{
    new SubstituteWhenSet(window);
}

void ApplyStoredLayout(QWidget& window)
{
    UseWholePixelFont(window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->testAttribute(Qt::WA_SetFont)) {
            UseWholePixelFont(*child);
            if (IsWindowFont(child->font(), window.font()))
                child->setFont(QFont());
        }
    }
    KeepDesignLayout(window);
    ScaleToDensity(window, WindowDensity(window));
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        HideSelectionWhileInactive(*field);
        SteadyCaretForLongText(*field);
    }
    // A screen reader passes over a picture without a name; named by its
    // hint, it is read once, since a reader leaves out a description that
    // repeats the name.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->property(PictureProperty).isValid() && label->accessibleName().isEmpty())
            label->setAccessibleName(label->toolTip());
    }
    new Showing(window);
    FollowScreenDensity(window, [&window] { LayOutForDensity(window, WindowDensity(window)); });
}

void LayOutForDensity(QWidget& window, int dpi)
{
    if (ScaleToDensity(window, dpi) && window.isVisible())
        SizeLabelsToText(window);
}

} // namespace vantrel
