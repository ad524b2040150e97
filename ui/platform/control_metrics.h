#pragma once

// The sizes of the controls' parts that the platform's style gives: the
// check box's square and the scroll bars' extent, the spacings and margins
// of the error box and its button. Linux's styles scale them by the density
// of the control's screen already; Windows' style sizes them for Qt's own
// scaling, which the program switches off (layout_scaling.h), and for the
// density its screen had at the start. One file per platform:
// control_metrics_posix.cpp and control_metrics_windows.cpp.

#include <QSize>
#include <QStyle>

namespace vantrel {

// The metric for the widget (which may be null), from the platform's style.
int ControlMetric(const QStyle& platformStyle, QStyle::PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget);

// The size of a control for the size of its contents, from the platform's
// style.
QSize ControlSize(const QStyle& platformStyle, QStyle::ContentsType type, const QStyleOption* option,
                  const QSize& contents, const QWidget* widget);

} // namespace vantrel
