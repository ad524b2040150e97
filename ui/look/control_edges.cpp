#include "look/control_edges.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

#include "look/colour_contrast.h"
#include "platform/control_metrics.h"

namespace vantrel {

namespace {

// The colour nearest the window's, on the way to the text's, that stands
// contrast:1 against the window; the text's where none does.
QColor EdgeColour(const QPalette& palette, double contrast)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    for (int step = 1; step <= 64; ++step) {
        const QColor colour = MixColour(window, text, step / 64.0);
        if (ContrastRatio(colour, window) >= contrast)
            return colour;
    }
    return text;
}

constexpr double EdgeContrast = 3.0;
constexpr double StrongEdgeContrast = 4.5;

// Two rings of one pixel each just inside rect, each of one colour along its
// top and left and another along its bottom and right.
void DrawBevel(QPainter& painter, const QRect& rect, const QColor& outerTopLeft, const QColor& outerBottomRight,
               const QColor& innerTopLeft, const QColor& innerBottomRight)
{
    const auto ring = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    };
    ring(rect, outerTopLeft, outerBottomRight);
    ring(rect.adjusted(1, 1, -1, -1), innerTopLeft, innerBottomRight);
}

// A sunken border: its strong edge at the top and left, its shadow inside.
void DrawSunken(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    DrawBevel(painter, rect, EdgeColour(palette, StrongEdgeContrast), EdgeColour(palette, EdgeContrast),
              palette.color(QPalette::WindowText), palette.color(QPalette::Window));
}

class ControlEdgeStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_FrameLineEdit:
            DrawSunken(*painter, option->rect, option->palette);
            return;
        case PE_IndicatorCheckBox:
            DrawCheckBox(*painter, *option);
            return;
        case PE_PanelButtonCommand:
            DrawButton(*painter, *option);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    // The check box's square and the scroll bars at the control's density.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return ControlMetric(metric, option, widget, QProxyStyle::pixelMetric(metric, option, widget));
    }

    // Windows' style draws a button's face whole, without asking for its
    // panel; the face is the panel here on every platform.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButtonBevel)
            DrawButton(*painter, *option);
        else
            QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static void DrawCheckBox(QPainter& painter, const QStyleOption& option)
    {
        const QRect box = option.rect;
        const bool enabled = option.state & State_Enabled;
        painter.fillRect(box, option.palette.color(enabled ? QPalette::Base : QPalette::Window));
        DrawSunken(painter, box, option.palette);
        if (!(option.state & (State_On | State_NoChange)))
            return;
        // The tick, in the text's colour, drawn to the box's size.
        const QRectF inside = QRectF(box).adjusted(3.5, 3.5, -3.5, -3.5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(option.palette.color(enabled ? QPalette::Text : QPalette::WindowText),
                            std::max(1.5, box.width() / 7.0), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPolyline(QPolygonF{QPointF(inside.left(), inside.center().y()),
                                       QPointF(inside.left() + inside.width() * 0.4, inside.bottom()),
                                       QPointF(inside.right(), inside.top())});
        painter.restore();
    }

    // A raised face, sunken while pressed; the default button is framed all
    // round in its strong edge.
    static void DrawButton(QPainter& painter, const QStyleOption& option)
    {
        const QPalette& palette = option.palette;
        painter.fillRect(option.rect, palette.color(QPalette::Button));
        const QColor edge = EdgeColour(palette, EdgeContrast);
        const QColor strong = EdgeColour(palette, StrongEdgeContrast);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
        const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
        if (option.state & State_Sunken)
            DrawBevel(painter, option.rect, strong, strong, palette.color(QPalette::Mid), palette.color(QPalette::Button));
        else
            DrawBevel(painter, option.rect, isDefault ? strong : edge, strong, palette.color(QPalette::Light),
                      palette.color(QPalette::Mid));
    }
};

} // namespace

void UseControlEdges(QApplication& application)
{
    // The proxy takes the current style as its base, and with it whatever
    // other proxy the application set before.
    application.setStyle(new ControlEdgeStyle(application.style()));
}

} // namespace vantrel
