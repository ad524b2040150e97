#pragma once

// The sizes of the controls' parts that the platform's style gives: the
// check box's square and the scroll bars' extent. Linux's styles scale them
// by the density of the control's screen already; Windows' style sizes them
// for Qt's own scaling, which the program switches off (layout_scaling.h),
// and would keep them at their 96-dpi size. One file per platform:
// control_metrics_posix.cpp and control_metrics_windows.cpp.

#include <QStyle>

namespace vantrel {

// The metric for the widget (which may be null), given the value of the
// style beneath.
int ControlMetric(QStyle::PixelMetric metric, const QStyleOption* option, const QWidget* widget, int styleValue);

} // namespace vantrel
