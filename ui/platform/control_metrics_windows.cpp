#include "platform/control_metrics.h"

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

} // namespace

int ControlMetric(QStyle::PixelMetric metric, const QStyleOption* option, const QWidget* widget, int styleValue)
{
    switch (metric) {
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_ScrollBarExtent:
        return DesignControlPart * Density(option, widget) / DesignDpi;
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin:
        return styleValue * Density(option, widget) / DesignDpi;
    default:
        return styleValue;
    }
}

} // namespace vantrel
