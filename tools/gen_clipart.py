#!/usr/bin/env python3
"""Draws the main window's decorative picture as vector art: mathematical
motifs in black, white and greys on a transparent background (a cube, a cone,
a ring, a pair of compasses, bell curves over a grid, plus and divide signs,
7 squared, 6.15 % and 4 over -3 as a written subtraction).

Writes resources/clipart.svg with a view box of 120 x 97, the size the window
shows it at 96 dpi; the program renders it at the size of its control on
every display. The ink of the strokes and figures is pure black, #000000,
and nothing else in the picture is: the program paints that ink in the
window's text colour, so that the picture stays legible on a dark scheme.

Regenerate from the project root:
    /usr/bin/python3 tools/gen_clipart.py

The figures are drawn as strokes from a small set of digit outlines below,
so the picture needs no font.
"""

import math

INK = "#000000"  # replaced by the window's text colour
DARK = "#484848"
MID = "#808080"
LIGHT = "#c0c0c0"
PALE = "#e2e2e2"
WHITE = "#ffffff"


def num(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def points(pts):
    return " ".join(f"{num(x)},{num(y)}" for x, y in pts)


class Svg:
    def __init__(self):
        self.defs = []
        self.body = []

    def polygon(self, pts, fill="none", stroke=None, width=1.0):
        line = f'<polygon points="{points(pts)}" fill="{fill}"'
        if stroke:
            line += f' stroke="{stroke}" stroke-width="{num(width)}" stroke-linejoin="round"'
        self.body.append(line + "/>")

    def polyline(self, pts, stroke=INK, width=1.0):
        self.body.append(f'<polyline points="{points(pts)}" fill="none" stroke="{stroke}" '
                         f'stroke-width="{num(width)}" stroke-linecap="round" stroke-linejoin="round"/>')

    def path(self, d, fill="none", stroke=None, width=1.0, extra=""):
        line = f'<path d="{d}" fill="{fill}"'
        if stroke:
            line += (f' stroke="{stroke}" stroke-width="{num(width)}" stroke-linecap="round"'
                     ' stroke-linejoin="round"')
        self.body.append(line + extra + "/>")

    def rect(self, x, y, w, h, fill):
        self.body.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="{fill}"/>')

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, width=1.0):
        line = f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" fill="{fill}"'
        if stroke:
            line += f' stroke="{stroke}" stroke-width="{num(width)}"'
        self.body.append(line + "/>")

    def gradient(self, name, x1, y1, x2, y2, stops):
        stop_tags = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{name}" x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" '
                         f'y2="{num(y2)}" gradientUnits="userSpaceOnUse">{stop_tags}</linearGradient>')

    def text(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="120" height="97" viewBox="0 0 120 97">\n'
                + (f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else "")
                + "\n".join(self.body) + "\n</svg>\n")


def draw_cube(s):
    """An open view of a cube: white top, light front, grey right side."""
    front = [(3.5, 12.5), (21.5, 12.5), (21.5, 30.5), (3.5, 30.5)]
    top = [(3.5, 12.5), (11.5, 5.5), (29.5, 5.5), (21.5, 12.5)]
    side = [(21.5, 12.5), (29.5, 5.5), (29.5, 23.5), (21.5, 30.5)]
    s.polygon(top, WHITE, INK)
    s.polygon(front, PALE, INK)
    s.polygon(side, MID, INK)


def draw_cone(s):
    """A cone standing on its base, lit from the left."""
    ax, ay, cx, cy, rx, ry = 16.5, 36.5, 16.5, 65.5, 11.0, 3.5
    s.gradient("coneShade", cx - rx, 0, cx + rx, 0,
               [(0, "#b4b4b4"), (0.3, "#fafafa"), (0.7, "#9a9a9a"), (1, "#5a5a5a")])
    s.path(f"M{num(ax)},{num(ay)} L{num(cx + rx)},{num(cy)} A{num(rx)},{num(ry)} 0 0 1 {num(cx - rx)},{num(cy)} Z",
           fill="url(#coneShade)")
    s.path(f"M{num(cx - rx)},{num(cy)} A{num(rx)},{num(ry)} 0 0 1 {num(cx + rx)},{num(cy)}",
           stroke=LIGHT, width=0.8)
    s.path(f"M{num(cx - rx)},{num(cy)} L{num(ax)},{num(ay)} L{num(cx + rx)},{num(cy)} "
           f"A{num(rx)},{num(ry)} 0 0 1 {num(cx - rx)},{num(cy)}", stroke=INK)


def draw_ring(s):
    """A flat ring seen at a slant, lighter on its upper rim."""
    cx, cy = 17.0, 84.0
    s.gradient("ringShade", 0, cy - 8, 0, cy + 8, [(0, "#ebebeb"), (0.45, "#bdbdbd"), (1, "#555555")])
    outer = (cx, cy, 14, 8)
    hole = (cx, cy - 0.5, 7, 3)

    def ellipse_path(ex, ey, rx, ry):
        return (f"M{num(ex - rx)},{num(ey)} A{num(rx)},{num(ry)} 0 1 1 {num(ex + rx)},{num(ey)} "
                f"A{num(rx)},{num(ry)} 0 1 1 {num(ex - rx)},{num(ey)} Z")

    s.path(ellipse_path(*outer) + " " + ellipse_path(*hole), fill="url(#ringShade)", extra=' fill-rule="evenodd"')
    s.ellipse(*outer, stroke=INK)
    s.ellipse(*hole, stroke=INK)


def draw_compasses(s):
    """A pair of compasses, needle and pencil, opened over the arc it has drawn."""
    hx, hy = 104.5, 8.5
    needle, pen = (94.0, 46.0), (115.0, 44.0)
    arc = [(needle[0] + 21 * math.cos(a), needle[1] - 21 * math.sin(a))
           for a in (math.radians(d) for d in range(-14, 22, 2))]
    s.polyline(arc, MID)
    s.polygon([(103.0, 0.5), (106.0, 0.5), (106.0, 6.0), (103.0, 6.0)], DARK, INK, 0.8)
    for foot, tip_width in ((needle, 0.9), (pen, 1.8)):
        dx, dy = foot[0] - hx, foot[1] - hy
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        kx, ky = hx + dx * 0.78, hy + dy * 0.78
        leg = [(hx + nx * 2.2, hy + ny * 2.2), (kx + nx * 1.3, ky + ny * 1.3),
               (kx - nx * 1.3, ky - ny * 1.3), (hx - nx * 2.2, hy - ny * 2.2)]
        s.polygon(leg, LIGHT, INK, 0.9)
        s.polyline([(kx, ky), foot], DARK if tip_width > 1 else INK, tip_width)
    s.ellipse(hx, hy, 3.2, 3.2, DARK, INK, 0.9)
    s.ellipse(hx, hy, 1.1, 1.1, WHITE)


def draw_bell_curves(s):
    """Two bell curves over a squared grid, the first filled."""
    left, top, right, bottom = 35, 36, 86, 67
    s.rect(left, top, right - left, bottom - top, WHITE)
    for x in range(left + 5, right, 5):
        s.rect(x, top, 1, bottom - top, LIGHT)
    for y in range(top + 5, bottom, 5):
        s.rect(left, y, right - left, 1, LIGHT)

    def bell(mean, sigma, height):
        return [(x / 4, bottom - 0.5 - height * math.exp(-((x / 4 - mean) / sigma) ** 2 / 2))
                for x in range(left * 4 + 2, right * 4 - 1)]

    first = bell(53.0, 5.5, 25.0)
    s.polygon(first + [(right, bottom), (left, bottom)], PALE)
    s.polyline(bell(68.0, 7.0, 16.0), DARK)
    s.polyline(first, INK, 1.2)
    s.rect(left, top, right - left, 1, MID)
    s.rect(left, top, 1, bottom - top, MID)
    s.rect(right - 1, top, 1, bottom - top, MID)
    s.rect(left, bottom - 1, right - left, 1, INK)


def draw_signs(s):
    """A plus sign and a divide sign."""
    s.polyline([(70.0, 10.5), (80.0, 10.5)], INK, 2.4)
    s.polyline([(75.0, 5.5), (75.0, 15.5)], INK, 2.4)
    s.polyline([(70.0, 27.5), (80.0, 27.5)], INK, 2.0)
    for y in (23.5, 31.5):
        s.ellipse(75.0, y, 1.4, 1.4, INK)


# Digit outlines as stroke paths in a box 0..6 wide and 0..10 high, the
# baseline at 10; "." and "%" in the same box, narrower or wider.
GLYPHS = {
    "1": ("M1.5,2.5 L3.5,0.5 L3.5,10", 6),
    "2": ("M0.8,2.6 C1.2,0.2 5.4,0 5.4,2.8 C5.4,5.2 1.2,6.8 0.6,10 L5.6,10", 6),
    "3": ("M0.8,1.2 C2.5,-0.5 5.4,0.3 5.2,2.5 C5.1,4.3 3.6,4.7 2.4,4.8 C4,4.8 5.6,5.6 5.5,7.4 "
          "C5.3,10.4 1.8,10.7 0.5,8.9", 6),
    "4": ("M4.2,10 L4.2,0.3 L0.3,7.2 L5.9,7.2", 6),
    "5": ("M5.3,0.4 L1.3,0.4 L0.9,4.6 C2.2,3.6 5.5,3.4 5.5,6.9 C5.5,10.6 1.6,10.6 0.5,8.9", 6),
    "6": ("M4.9,0.9 C2.2,-0.6 0.5,2.4 0.5,6.1 C0.5,9.2 1.8,10 3,10 C4.4,10 5.5,9 5.5,7 "
          "C5.5,5 4.4,4.1 3,4.1 C1.8,4.1 0.9,4.9 0.6,5.8", 6),
    "7": ("M0.4,0.4 L5.6,0.4 C3.6,3.2 2.4,6.4 2,10", 6),
    ".": ("M1,9.6 L1,9.7", 2.4),
    "%": ("M7,0.4 L1,10 M2.1,0.4 C0.6,0.4 0.6,4 2.1,4 C3.6,4 3.6,0.4 2.1,0.4 Z "
          "M5.9,6.4 C4.4,6.4 4.4,10 5.9,10 C7.4,10 7.4,6.4 5.9,6.4 Z", 8.4),
    "-": ("M0.6,5.6 L4.6,5.6", 5.4),
}


def figures(s, x, baseline, text, height, weight, anchor_right=False):
    """Sets text from GLYPHS with its baseline at baseline and cap height height."""
    scale = height / 10.0
    gap = 1.2
    total = sum(GLYPHS[c][1] + gap for c in text) - gap
    pen = x - total * scale if anchor_right else x
    for c in text:
        d, advance = GLYPHS[c]
        transform = f' transform="translate({num(pen)},{num(baseline - height)}) scale({num(scale)})"'
        s.path(d, stroke=INK, width=weight / scale, extra=transform)
        pen += (advance + gap) * scale


def draw_figures(s):
    """7 squared, 6.15 % and the written subtraction of -3 from 4."""
    figures(s, 38.5, 27, "7", 16.5, 3.0)
    figures(s, 52.5, 15, "2", 8, 1.6)
    figures(s, 37, 88, "6.15%", 9.2, 1.7)
    figures(s, 115, 68, "4", 9.2, 1.7, anchor_right=True)
    figures(s, 115, 82, "-3", 9.2, 1.7, anchor_right=True)
    s.rect(98, 85, 18, 1, INK)


def main():
    s = Svg()
    draw_bell_curves(s)
    draw_cube(s)
    draw_cone(s)
    draw_ring(s)
    draw_compasses(s)
    draw_signs(s)
    draw_figures(s)
    with open("resources/clipart.svg", "w", encoding="utf-8") as out:
        out.write(s.text())


if __name__ == "__main__":
    main()
