/*
 * Forwards each request to the platform's style and returns the answer as it is, without
 * rescaling; a null option or widget reaches the style as null.
 */
#include "platform/control_metrics.h"

namespace vantrel {

int ControlMetric(const QStyle& platformStyle, QStyle::PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget)
{
    return platformStyle.pixelMetric(metric, option, widget);
}

QSize ControlSize(const QStyle& platformStyle, QStyle::ContentsType type, const QStyleOption* option,
                  const QSize& contents, const QWidget* widget)
{
    return platformStyle.sizeFromContents(type, option, contents, widget);
}

} // namespace vantrel
