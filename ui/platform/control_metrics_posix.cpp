#include "platform/control_metrics.h"

namespace vantrel {

int ControlMetric(QStyle::PixelMetric, const QStyleOption*, const QWidget*, int styleValue)
{
    return styleValue;
}

} // namespace vantrel
