#include "layout_scaling.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QWidget>
#include <QtGlobal>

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

void ScaleLimits(QWidget& widget, const Scale& scale)
{
    const QSize minimum = widget.minimumSize();
    const QSize maximum = widget.maximumSize();
    widget.setMinimumSize(scale(minimum));
    widget.setMaximumSize(scale.Limit(maximum.width()), scale.Limit(maximum.height()));
}

void ScaleFontHeight(QWidget& widget, int numerator, int denominator)
{
    QFont font = widget.font();
    if (font.pixelSize() <= 0)
        return;
    font.setPixelSize(MulDivRounded(font.pixelSize(), numerator, denominator));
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
    const int dpi = window.logicalDpiY();
    if (dpi != DesignDpi)
        ScaleFontHeight(window, dpi, DesignDpi);
    const int lineHeight = QFontMetrics(window.font()).height();
    if (lineHeight == DesignLineHeight)
        return;

    const Scale scale(lineHeight, DesignLineHeight);
    // Only the size: a moved dialog would no longer be centred at its first showing.
    window.resize(scale(window.size()));
    ScaleLimits(window, scale);
    // Controls that a layout or a scroll area places get their places from it again.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        control->setGeometry(scale(control->geometry()));
        ScaleLimits(*control, scale);
        if (control->testAttribute(Qt::WA_SetFont))
            ScaleFontHeight(*control, lineHeight, DesignLineHeight);
    }
}

} // namespace vantrel
