"""Vector art for the program's pictures, written as data that the program
draws with its own painter (ui/pictures/vector_art.h), so that no picture needs an
SVG renderer and every one is drawn sharp at the size and density it is
shown at.

A picture is a list of shapes painted in order. Each shape is one path
(absolute move, line, cubic and close steps) that is either filled or
stroked, with one paint and a role that says how the paint follows the
window's colour scheme:

    FIXED  the colour as drawn on every scheme (the button glyphs);
    AREA   a face, a fill or the paper of the picture: on a dark scheme its
           grey turns dark, as in a negative, so that lines on it stay legible;
    LINE   a stroke or figure: black is the window's text colour, and on a
           dark scheme every grey turns light.

Strokes end and join round (ROUND) or end flat and join mitred (FLAT).
"""

import math
import re

FIXED, AREA, LINE = "Fixed", "Area", "Line"
ROUND, FLAT = "Round", "Flat"


def num(value):
    """A float literal of C++, to a thousandth of a unit."""
    text = f"{value:.3f}".rstrip("0")
    text = "0." if text in ("0.", "-0.") else text
    return text + "f"


def colour_value(colour):
    """'#rrggbb' as the 0xffrrggbb of an opaque QRgb."""
    return "0xff" + colour.lstrip("#").lower()


class Path:
    """Absolute steps: ("M", x, y), ("L", x, y), ("C", x1, y1, x2, y2, x, y), ("Z",)."""

    def __init__(self):
        self.steps = []

    def move(self, x, y):
        self.steps.append(("M", x, y))
        return self

    def line(self, x, y):
        self.steps.append(("L", x, y))
        return self

    def cubic(self, x1, y1, x2, y2, x, y):
        self.steps.append(("C", x1, y1, x2, y2, x, y))
        return self

    def close(self):
        self.steps.append(("Z",))
        return self

    def polyline(self, pts, closed=False):
        self.move(*pts[0])
        for x, y in pts[1:]:
            self.line(x, y)
        return self.close() if closed else self

    def arc(self, cx, cy, rx, ry, start, end):
        """Continues along the ellipse from angle start to end (radians, y down,
        so that growing angles turn clockwise on screen), in cubics of at most
        a quarter turn each; starts with a move when the path is empty."""
        def at(a):
            return cx + rx * math.cos(a), cy + ry * math.sin(a)

        if not self.steps:
            self.move(*at(start))
        pieces = max(1, math.ceil(abs(end - start) / (math.pi / 2) - 1e-9))
        step = (end - start) / pieces
        k = 4.0 / 3.0 * math.tan(step / 4)
        for i in range(pieces):
            a0, a1 = start + i * step, start + (i + 1) * step
            x0, y0 = at(a0)
            x3, y3 = at(a1)
            self.cubic(x0 - k * rx * math.sin(a0), y0 + k * ry * math.cos(a0),
                       x3 + k * rx * math.sin(a1), y3 - k * ry * math.cos(a1), x3, y3)
        return self

    def ellipse(self, cx, cy, rx, ry):
        return self.arc(cx, cy, rx, ry, 0.0, 2 * math.pi).close()

    def rect(self, x, y, w, h):
        return self.polyline([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], closed=True)

    def svg(self, d, dx=0.0, dy=0.0, scale=1.0):
        """Appends SVG path data of absolute M, L, C and Z commands, scaled and then moved."""
        tokens = re.findall(r"[MLCZ]|-?\d*\.?\d+", d)
        command, numbers = None, []
        for token in tokens + ["M"]:
            if token in "MLCZ":
                self._svg_command(command, numbers, dx, dy, scale)
                command, numbers = token, []
            else:
                numbers.append(float(token))
        return self

    def _svg_command(self, command, numbers, dx, dy, scale):
        if command is None:
            return
        if command == "Z":
            self.close()
            return
        pts = [(dx + numbers[i] * scale, dy + numbers[i + 1] * scale) for i in range(0, len(numbers), 2)]
        if command == "C":
            for i in range(0, len(pts), 3):
                self.cubic(*pts[i], *pts[i + 1], *pts[i + 2])
            return
        for i, (x, y) in enumerate(pts):
            (self.move if command == "M" and i == 0 else self.line)(x, y)


class Picture:
    def __init__(self, name, width, height):
        self.name, self.width, self.height = name, width, height
        self.shapes = []
        self.gradients = []

    def gradient(self, x1, y1, x2, y2, stops):
        """A linear gradient for fills: stops of (offset, '#rrggbb'). Returns its index."""
        self.gradients.append((x1, y1, x2, y2, stops))
        return len(self.gradients) - 1

    def fill(self, path, colour, role=AREA, gradient=-1, even_odd=False):
        self.shapes.append(dict(path=path, stroke=False, colour=colour, role=role, gradient=gradient,
                                width=0.0, even_odd=even_odd, cap=ROUND))

    def stroke(self, path, colour, width=1.0, role=LINE, cap=ROUND):
        self.shapes.append(dict(path=path, stroke=True, colour=colour, role=role, gradient=-1,
                                width=width, even_odd=False, cap=cap))

    def declarations(self):
        """The picture as constant data of C++ (ui/pictures/vector_art.h)."""
        n = self.name
        points, shapes = [], []
        for shape in self.shapes:
            steps = "".join(step[0] for step in shape["path"].steps)
            first = len(points)
            for step in shape["path"].steps:
                points.extend(step[1:])
            colour = colour_value(shape["colour"]) if shape["colour"] else "0"
            shapes.append(
                f"    {{ArtRole::{shape['role']}, {str(shape['stroke']).lower()}, {colour}, {shape['gradient']}, "
                f"{num(shape['width'])}, {str(shape['even_odd']).lower()}, ArtCap::{shape['cap']}, "
                f"\"{steps}\", {{{n}Points + {first}, {len(points) - first}}}}},")
        stops, gradients = [], []
        for x1, y1, x2, y2, gradient_stops in self.gradients:
            gradients.append(f"    {{{num(x1)}, {num(y1)}, {num(x2)}, {num(y2)}, "
                             f"{{{n}Stops + {len(stops)}, {len(gradient_stops)}}}}},")
            stops.extend(f"{{{num(o)}, {colour_value(c)}}}" for o, c in gradient_stops)

        def rows(items, per_line):
            return "\n".join("    " + ", ".join(items[i:i + per_line]) + ","
                             for i in range(0, len(items), per_line))

        out = [f"inline constexpr float {n}Points[] = {{", rows([num(v) for v in points], 10), "};"]
        if self.gradients:
            out += [f"inline constexpr ArtStop {n}Stops[] = {{", rows(stops, 4), "};",
                    f"inline constexpr ArtGradient {n}Gradients[] = {{", *gradients, "};"]
        out += [f"inline constexpr ArtShape {n}Shapes[] = {{", *shapes, "};",
                f"inline constexpr Art {n}{{{num(self.width)}, {num(self.height)}, {n}Shapes, "
                + (f"{n}Gradients" if self.gradients else "{}") + "};"]
        return "\n".join(out)


def write_pictures(path, generator, what, pictures):
    """Writes the pictures into one C++ header."""
    out = [f"// {what}", f"// Written by {generator}; do not edit.", "#pragma once", "",
           '#include "pictures/vector_art.h"', "", "namespace vantrel {", ""]
    out += ["\n\n".join(picture.declarations() for picture in pictures), "", "} // namespace vantrel", ""]
    with open(path, "w", encoding="utf-8", newline="\n") as file:
        file.write("\n".join(out))
