#include "platform/control_metrics.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStyleOption>
#include <QWidget>

#include "base/design_density.h"
#include "platform/window_density.h"

namespace vantrel {

namespace {

// The square and the scroll bars' extent at 96 dpi, as on Linux, where they
// grow with the density to 17, 21 and 28 pixels at 120, 144 and 192 dpi.
constexpr int DesignControlPart = 14;

int Density(const QStyleOption* option, const QWidget* widget)
{
    if (widget)
        return WindowDensity(*widget->window());
    return option ? qRound(option->fontMetrics.fontDpi()) : DesignDpi;
}

// The density by which Windows' style has scaled a size: that of the font in
// the style option, or without one that of the primary screen.
int StyleDensity(const QStyleOption* option)
{
    if (option)
        return qRound(option->fontMetrics.fontDpi());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : DesignDpi;
}

// The font's metrics at that many pixels per inch.
QFontMetrics MetricsAtDensity(const QFont& font, int dpi)
{
    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return QFontMetrics(font, &device);
}

} // namespace

int ControlMetric(const QStyle& platformStyle, QStyle::PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget)
{
    const int styleValue = platformStyle.pixelMetric(metric, option, widget);
    switch (metric) {
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_ScrollBarExtent:
        return DesignControlPart * Density(option, widget) / DesignDpi;
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin:
        return styleValue * Density(option, widget) / DesignDpi;
    // The style scales these by the density of its screen, which is the
    // window's at its start but not after the window was told of another
    // (window_density.h): they follow the window's, as in a window that
    // started there.
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing:
    case QStyle::PM_MessageBoxIconSize:
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonIconSize:
    case QStyle::PM_SmallIconSize:
        return styleValue * Density(option, widget) / StyleDensity(option);
    default:
        return styleValue;
    }
}

QSize ControlSize(const QStyle& platformStyle, QStyle::ContentsType type, const QStyleOption* option,
                  const QSize& contents, const QWidget* widget)
{
    // A push button is at least 75 x 23 pixels at the density of the style's
    // font: asked with the font at the window's density, the style sizes it
    // for that.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (type != QStyle::CT_PushButton || !button || !widget)
        return platformStyle.sizeFromContents(type, option, contents, widget);
    QStyleOptionButton atDensity = *button;
    atDensity.fontMetrics = MetricsAtDensity(widget->font(), Density(option, widget));
    return platformStyle.sizeFromContents(type, &atDensity, contents, widget);
}

} // namespace vantrel
