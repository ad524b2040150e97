#include "forms/layout_scaling.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLayout>
#include <QFont>
#include <QFontMetrics>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <QtGlobal>

#include <vector>

#include "forms/substitute_font.h"

namespace vantrel {

namespace {

// value × numerator ÷ denominator, rounded to the nearest integer, halves
// away from zero; the denominator is positive.
int MulDivRounded(int value, int numerator, int denominator)
{
    const long long twice = 2LL * value * numerator;
    const long long halves = 2LL * denominator;
    const long long rounded = twice >= 0 ? (twice + denominator) / halves : -((denominator - twice) / halves);
    return static_cast<int>(rounded);
}

class Scale {
public:
    Scale(int numerator, int denominator) : numerator_(numerator), denominator_(denominator) {}

    int operator()(int value) const { return MulDivRounded(value, numerator_, denominator_); }

    // The unbounded limit of a size stays unbounded.
    int Limit(int value) const { return value >= QWIDGETSIZE_MAX ? value : (*this)(value); }

    QRect operator()(const QRect& rect) const
    {
        return {(*this)(rect.x()), (*this)(rect.y()), (*this)(rect.width()), (*this)(rect.height())};
    }

    QSize operator()(const QSize& size) const { return {(*this)(size.width()), (*this)(size.height())}; }

    QSize Limit(const QSize& size) const { return {Limit(size.width()), Limit(size.height())}; }

private:
    int numerator_;
    int denominator_;
};

// What the density scales in one widget, as the layout stored it.
struct DesignWidget {
    QPointer<QWidget> widget;
    QRect geometry;
    QSize minimum;
    QSize maximum;
    QSize iconSize;     // empty for widgets that are no button
    int fontPixels = 0; // 0 for widgets without a font of their own
};

// The design of one window, kept with it: the window itself first.
class DesignLayout : public QObject {
public:
    DesignLayout(QWidget& window, std::vector<DesignWidget> widgets)
        : QObject(&window), widgets_(std::move(widgets))
    {
    }

    const std::vector<DesignWidget>& Widgets() const { return widgets_; }

    // None at first: the first layout gives every font its substitute family,
    // at the design's density too.
    int laidOutDpi = 0;

private:
    std::vector<DesignWidget> widgets_;
};

DesignLayout* DesignOf(QWidget& window)
{
    for (QObject* child : window.children()) {
        if (auto* design = dynamic_cast<DesignLayout*>(child))
            return design;
    }
    return nullptr;
}

DesignWidget Record(QWidget& widget)
{
    DesignWidget design{&widget, widget.geometry(), widget.minimumSize(), widget.maximumSize(), {}, 0};
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        design.iconSize = button->iconSize();
    if (widget.testAttribute(Qt::WA_SetFont))
        design.fontPixels = widget.font().pixelSize();
    return design;
}

// Where a layout or a scroll area places a widget, the layout stores no
// geometry of it: only its size limits count, and its place comes from there.
bool PlacedByQt(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (!parent || widget.isWindow())
        return false;
    if (parent->layout() && parent->layout()->indexOf(&widget) >= 0)
        return true;
    if (qobject_cast<const QAbstractScrollArea*>(parent))
        return true;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area && area->viewport() == parent;
}

// Sets the size limits and the geometry together: scaling keeps their order,
// but between two steps a stale limit would clamp the new geometry.
void SetGeometry(QWidget& widget, const DesignWidget& design, const Scale& scale)
{
    widget.setMinimumSize(0, 0);
    widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The client area only: a moved dialog would no longer be centred at its
    // first showing, and a window keeps its place.
    if (widget.isWindow()) {
        if (!(widget.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            widget.resize(scale(design.geometry.size()));
    } else if (!PlacedByQt(widget)) {
        widget.setGeometry(scale(design.geometry));
    }
    widget.setMinimumSize(scale(design.minimum));
    widget.setMaximumSize(scale.Limit(design.maximum));
}

// The font height at this density decides which substitute font serves it.
void SetFontPixels(QWidget& widget, int pixels)
{
    QFont font = widget.font();
    font.setPixelSize(pixels);
    UseSubstituteFamily(font, widget.devicePixelRatioF());
    widget.setFont(font);
}

} // namespace

void LeaveDensityScalingToTheWindows()
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void KeepDesignLayout(QWidget& window)
{
    std::vector<DesignWidget> widgets{Record(window)};
    for (QWidget* control : window.findChildren<QWidget*>())
        widgets.push_back(Record(*control));
    new DesignLayout(window, std::move(widgets));
}

bool ScaleToDensity(QWidget& window, int dpi)
{
    DesignLayout* design = DesignOf(window);
    if (!design || design->laidOutDpi == dpi)
        return false;
    const bool again = design->laidOutDpi != 0;
    design->laidOutDpi = dpi;
    const std::vector<DesignWidget>& widgets = design->Widgets();
    SetFontPixels(window, MulDivRounded(widgets.front().fontPixels, dpi, DesignDpi));
    const Scale scale(QFontMetrics(window.font()).height(), DesignLineHeight);
    SetGeometry(window, widgets.front(), scale);
    for (auto control = widgets.begin() + 1; control != widgets.end(); ++control) {
        QWidget* widget = control->widget;
        if (!widget)
            continue;
        SetGeometry(*widget, *control, scale);
        // A button's glyph belongs to its layout too.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setIconSize(scale(control->iconSize));
        if (control->fontPixels > 0)
            SetFontPixels(*widget, scale(control->fontPixels));
        else if (again)
            // Qt hands a window's new font on to its controls only in part
            // once they have taken one from it (back at the application's
            // own font, they keep the last): each gets it explicitly.
            widget->setFont(window.font());
    }
    return true;
}

} // namespace vantrel
