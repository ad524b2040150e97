#include "forms/layout_scaling.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QWidget>
#include <QtGlobal>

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

private:
    int numerator_;
    int denominator_;
};

// Scales the size limits and the geometry together: scaling keeps their
// order, but between two steps a stale limit would clamp the new geometry.
void ScaleGeometry(QWidget& widget, const Scale& scale, bool keepPosition)
{
    const QSize minimum = scale(widget.minimumSize());
    const QSize maximum(scale.Limit(widget.maximumWidth()), scale.Limit(widget.maximumHeight()));
    widget.setMinimumSize(0, 0);
    widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (keepPosition)
        widget.resize(scale(widget.size()));
    else
        widget.setGeometry(scale(widget.geometry()));
    widget.setMinimumSize(minimum);
    widget.setMaximumSize(maximum);
}

// The scaled height then decides which substitute font serves it.
void ScaleFontHeight(QWidget& widget, int numerator, int denominator)
{
    QFont font = widget.font();
    if (font.pixelSize() <= 0)
        return;
    font.setPixelSize(MulDivRounded(font.pixelSize(), numerator, denominator));
    UseSubstituteFamily(font, widget.devicePixelRatioF());
    widget.setFont(font);
}

} // namespace

void LeaveDensityScalingToTheWindows()
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void ScaleToDisplay(QWidget& window)
{
    ScaleFontHeight(window, window.logicalDpiY(), DesignDpi);
    const int lineHeight = QFontMetrics(window.font()).height();
    const bool scaled = lineHeight != DesignLineHeight;
    const Scale scale(lineHeight, DesignLineHeight);
    // The client area only: a moved dialog would no longer be centred at its first showing.
    if (scaled)
        ScaleGeometry(window, scale, true);
    // Controls that a layout or a scroll area places get their places from it again.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (scaled) {
            ScaleGeometry(*control, scale, false);
            // A button's glyph belongs to its layout too.
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                button->setIconSize(scale(button->iconSize()));
        }
        // Unscaled too, for the substitute family of its height.
        if (control->testAttribute(Qt::WA_SetFont))
            ScaleFontHeight(*control, lineHeight, DesignLineHeight);
    }
}

} // namespace vantrel
