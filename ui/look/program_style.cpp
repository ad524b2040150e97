#include "look/program_style.h"

#include <QApplication>
#include <QProxyStyle>

#include <limits>

#include "platform/control_metrics.h"
#include "look/control_edges.h"

namespace vantrel {

namespace {

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (!DrawControlEdge(element, *option, *painter))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (!DrawControlEdge(element, *option, *painter))
            QProxyStyle::drawControl(element, option, painter, widget);
    }

    // The check box's square, the scroll bars and the error box at the
    // control's density.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return ControlMetric(*baseStyle(), metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        return ControlSize(*baseStyle(), type, option, contents, widget);
    }

    // Qt times the rest before a hint itself, with a coarse timer that fires
    // up to 5 % early or late; its wake-up, which it takes from the style,
    // never comes here, and the hints time the rest with a precise timer.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return std::numeric_limits<int>::max();
        // The error box's message is plain text, not selectable with the
        // mouse, as in the platform's message box; a selectable label also
        // reports changes of a text that screen readers cannot ask it for.
        if (hint == SH_MessageBox_TextInteractionFlags)
            return Qt::NoTextInteraction;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void UseProgramStyle(QApplication& application)
{
    // The proxy takes the platform's style as its base.
    application.setStyle(new ProgramStyle(application.style()));
}

} // namespace vantrel
