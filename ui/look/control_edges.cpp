#include "look/control_edges.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

#include "base/colour_contrast.h"

namespace vantrel {

namespace {

// An edge's colour is looked for from the window's colour to the text's in
// this many equal steps; from white to black each is four levels of a channel.
constexpr int EdgeSteps = 64;

// The colour nearest the window's, on the way to the text's, that stands
// contrast:1 against the window; the text's where none does.
QColor EdgeColour(const QPalette& palette, double contrast)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    for (int step = 1; step <= EdgeSteps; ++step) {
        const QColor colour = MixColour(window, text, static_cast<double>(step) / EdgeSteps);
        if (ContrastRatio(colour, window) >= contrast)
            return colour;
    }
    return text;
}

constexpr double EdgeContrast = 3.0;
constexpr double StrongEdgeContrast = 4.5;

// The check box's tick: inside the square's two-pixel border and a margin, on
// the middle of the pixels; its corner at 40 % of the width; its pen a seventh
// of the square's width, never thinner than a pixel and a half.
constexpr double TickInset = 3.5;
constexpr double TickCornerAt = 0.4;
constexpr double SquareWidthsPerTickPen = 7.0;
constexpr double ThinnestTickPen = 1.5;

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

void DrawCheckBox(QPainter& painter, const QStyleOption& option)
{
    const QRect box = option.rect;
    const bool enabled = option.state & QStyle::State_Enabled;
    painter.fillRect(box, option.palette.color(enabled ? QPalette::Base : QPalette::Window));
    DrawSunken(painter, box, option.palette);
    if (!(option.state & (QStyle::State_On | QStyle::State_NoChange)))
        return;
    // The tick, in the text's colour, drawn to the box's size.
    const QRectF inside = QRectF(box).adjusted(TickInset, TickInset, -TickInset, -TickInset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(option.palette.color(enabled ? QPalette::Text : QPalette::WindowText),
                        std::max(ThinnestTickPen, box.width() / SquareWidthsPerTickPen), Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(QPolygonF{QPointF(inside.left(), inside.center().y()),
                                   QPointF(inside.left() + inside.width() * TickCornerAt, inside.bottom()),
                                   QPointF(inside.right(), inside.top())});
    painter.restore();
}

// A raised face, sunken while pressed; the default button is framed all
// round in its strong edge.
void DrawButton(QPainter& painter, const QStyleOption& option)
{
    const QPalette& palette = option.palette;
    painter.fillRect(option.rect, palette.color(QPalette::Button));
    const QColor edge = EdgeColour(palette, EdgeContrast);
    const QColor strong = EdgeColour(palette, StrongEdgeContrast);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
    if (option.state & QStyle::State_Sunken)
        DrawBevel(painter, option.rect, strong, strong, palette.color(QPalette::Mid), palette.color(QPalette::Button));
    else
        DrawBevel(painter, option.rect, isDefault ? strong : edge, strong, palette.color(QPalette::Light),
                  palette.color(QPalette::Mid));
}

} // namespace

bool DrawControlEdge(QStyle::PrimitiveElement element, const QStyleOption& option, QPainter& painter)
{
    switch (element) {
    case QStyle::PE_FrameLineEdit:
        DrawSunken(painter, option.rect, option.palette);
        return true;
    case QStyle::PE_PanelLineEdit:
        // The field's face in the scheme's colour: Windows' themed style
        // fills it with its theme's, white also under a high-contrast scheme
        // whose text is white.
        painter.fillRect(option.rect, option.palette.brush(QPalette::Base));
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option); frame && frame->lineWidth > 0)
            DrawSunken(painter, option.rect, option.palette);
        return true;
    case QStyle::PE_IndicatorCheckBox:
        DrawCheckBox(painter, option);
        return true;
    case QStyle::PE_PanelButtonCommand:
        DrawButton(painter, option);
        return true;
    default:
        return false;
    }
}

// Windows' style draws a button's face whole, without asking for its panel;
// the face is the panel here on every platform.
bool DrawControlEdge(QStyle::ControlElement element, const QStyleOption& option, QPainter& painter)
{
    if (element != QStyle::CE_PushButtonBevel)
        return false;
    DrawButton(painter, option);
    return true;
}

} // namespace vantrel
