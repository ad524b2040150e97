#!/usr/bin/env python3
"""Draws the main window's decorative picture as vector art: mathematical
motifs in black, white and greys on a transparent background (a cube, a cone,
a ring, a pair of compasses, bell curves over a grid, plus and divide signs,
7 squared, 6.15 % and 4 over -3 as a written subtraction).

Writes resources/clipart.h, the picture as data (tools/vector_art.py) on a
plane of 120 x 97, the size the window shows it at 96 dpi; the program draws
it at the size of its control on every display. Faces and the grid paper are
areas, strokes and figures are lines: on a dark scheme the areas turn dark
and the lines light, so that every line stands off what it is drawn on.

Regenerate (into OUTPUT_DIR instead of resources/ when given):
    /usr/bin/python3 tools/gen_clipart.py [OUTPUT_DIR]

The figures are drawn as strokes from a small set of digit outlines below,
so the picture needs no font.
"""

import math
import os

from art_files import output_folder
from vector_art import AREA, FLAT, LINE, Path, Picture, write_pictures

INK = "#000000"  # the window's text colour
DARK = "#484848"
MID = "#808080"
LIGHT = "#c0c0c0"
PALE = "#e2e2e2"
WHITE = "#ffffff"


def polygon(art, pts, fill, stroke=None, width=1.0):
    art.fill(Path().polyline(pts, closed=True), fill)
    if stroke:
        art.stroke(Path().polyline(pts, closed=True), stroke, width)


def ellipse(art, cx, cy, rx, ry, fill=None, stroke=None, width=1.0, fill_role=AREA):
    if fill:
        art.fill(Path().ellipse(cx, cy, rx, ry), fill, fill_role)
    if stroke:
        art.stroke(Path().ellipse(cx, cy, rx, ry), stroke, width)


def straight(art, x1, y1, x2, y2, colour):
    """A line one unit wide with square ends, as a row or column of whole pixels."""
    art.stroke(Path().polyline([(x1, y1), (x2, y2)]), colour, 1.0, cap=FLAT)


def draw_cube(art):
    """An open view of a cube: white top, light front, grey right side."""
    polygon(art, [(3.5, 12.5), (11.5, 5.5), (29.5, 5.5), (21.5, 12.5)], WHITE, INK)
    polygon(art, [(3.5, 12.5), (21.5, 12.5), (21.5, 30.5), (3.5, 30.5)], PALE, INK)
    polygon(art, [(21.5, 12.5), (29.5, 5.5), (29.5, 23.5), (21.5, 30.5)], MID, INK)


def draw_cone(art):
    """A cone standing on its base, lit from the left."""
    ax, ay, cx, cy, rx, ry = 16.5, 36.5, 16.5, 65.5, 11.0, 3.5
    shade = art.gradient(cx - rx, 0, cx + rx, 0,
                         [(0, "#b4b4b4"), (0.3, "#fafafa"), (0.7, "#9a9a9a"), (1, "#5a5a5a")])
    # The front half of the base runs from the right through the bottom to the left.
    body = Path().move(ax, ay).line(cx + rx, cy).arc(cx, cy, rx, ry, 0, math.pi).close()
    art.fill(body, None, gradient=shade)
    art.stroke(Path().arc(cx, cy, rx, ry, math.pi, 2 * math.pi), LIGHT, 0.8)
    art.stroke(Path().move(cx - rx, cy).line(ax, ay).line(cx + rx, cy).arc(cx, cy, rx, ry, 0, math.pi), INK)


def draw_ring(art):
    """A flat ring seen at a slant, lighter on its upper rim."""
    cx, cy = 17.0, 84.0
    shade = art.gradient(0, cy - 8, 0, cy + 8, [(0, "#ebebeb"), (0.45, "#bdbdbd"), (1, "#555555")])
    art.fill(Path().ellipse(cx, cy, 14, 8).ellipse(cx, cy - 0.5, 7, 3), None, gradient=shade, even_odd=True)
    ellipse(art, cx, cy, 14, 8, stroke=INK)
    ellipse(art, cx, cy - 0.5, 7, 3, stroke=INK)


def draw_compasses(art):
    """A pair of compasses, needle and pencil, opened over the arc it has drawn."""
    hx, hy = 104.5, 8.5
    needle, pen = (94.0, 46.0), (115.0, 44.0)
    arc = [(needle[0] + 21 * math.cos(a), needle[1] - 21 * math.sin(a))
           for a in (math.radians(d) for d in range(-14, 22, 2))]
    art.stroke(Path().polyline(arc), MID)
    polygon(art, [(103.0, 0.5), (106.0, 0.5), (106.0, 6.0), (103.0, 6.0)], DARK, INK, 0.8)
    for foot, tip_width in ((needle, 0.9), (pen, 1.8)):
        dx, dy = foot[0] - hx, foot[1] - hy
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        kx, ky = hx + dx * 0.78, hy + dy * 0.78
        leg = [(hx + nx * 2.2, hy + ny * 2.2), (kx + nx * 1.3, ky + ny * 1.3),
               (kx - nx * 1.3, ky - ny * 1.3), (hx - nx * 2.2, hy - ny * 2.2)]
        polygon(art, leg, LIGHT, INK, 0.9)
        art.stroke(Path().polyline([(kx, ky), foot]), DARK if tip_width > 1 else INK, tip_width)
    ellipse(art, hx, hy, 3.2, 3.2, DARK, INK, 0.9)
    ellipse(art, hx, hy, 1.1, 1.1, WHITE)


def draw_bell_curves(art):
    """Two bell curves over a squared grid, the first filled."""
    left, top, right, bottom = 35, 36, 86, 67
    art.fill(Path().rect(left, top, right - left, bottom - top), WHITE)
    # The grid is ruled into the paper: part of what the curves are drawn on.
    for x in range(left + 5, right, 5):
        art.fill(Path().rect(x, top, 1, bottom - top), LIGHT)
    for y in range(top + 5, bottom, 5):
        art.fill(Path().rect(left, y, right - left, 1), LIGHT)

    def bell(mean, sigma, height):
        """The curve in cubic pieces 2.5 units wide, each matching the bell's
        height and slope at both its ends, so that it stays smooth at any size."""
        def at(x):
            g = math.exp(-((x - mean) / sigma) ** 2 / 2)
            return bottom - 0.5 - height * g, height * g * (x - mean) / sigma ** 2

        x0, x1, step = left + 0.5, right - 0.5, 2.5
        y0, slope0 = at(x0)
        path = Path().move(x0, y0)
        while x0 < x1 - 1e-9:
            xn = min(x0 + step, x1)
            yn, slope_n = at(xn)
            third = (xn - x0) / 3
            path.cubic(x0 + third, y0 + third * slope0, xn - third, yn - third * slope_n, xn, yn)
            x0, y0, slope0 = xn, yn, slope_n
        return path

    art.fill(bell(53.0, 5.5, 25.0).line(right, bottom).line(left, bottom).close(), PALE)
    art.stroke(bell(68.0, 7.0, 16.0), DARK)
    art.stroke(bell(53.0, 5.5, 25.0), INK, 1.2)
    straight(art, left, top + 0.5, right, top + 0.5, MID)
    straight(art, left + 0.5, top, left + 0.5, bottom, MID)
    straight(art, right - 0.5, top, right - 0.5, bottom, MID)
    straight(art, left, bottom - 0.5, right, bottom - 0.5, INK)


def draw_signs(art):
    """A plus sign and a divide sign."""
    art.stroke(Path().polyline([(70.0, 10.5), (80.0, 10.5)]), INK, 2.4)
    art.stroke(Path().polyline([(75.0, 5.5), (75.0, 15.5)]), INK, 2.4)
    art.stroke(Path().polyline([(70.0, 27.5), (80.0, 27.5)]), INK, 2.0)
    for y in (23.5, 31.5):
        ellipse(art, 75.0, y, 1.4, 1.4, INK, fill_role=LINE)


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


def figures(art, x, baseline, text, height, weight, anchor_right=False):
    """Sets text from GLYPHS with its baseline at baseline and cap height height."""
    scale = height / 10.0
    gap = 1.2
    total = sum(GLYPHS[c][1] + gap for c in text) - gap
    pen = x - total * scale if anchor_right else x
    for c in text:
        d, advance = GLYPHS[c]
        art.stroke(Path().svg(d, pen, baseline - height, scale), INK, weight)
        pen += (advance + gap) * scale


def draw_figures(art):
    """7 squared, 6.15 % and the written subtraction of -3 from 4."""
    figures(art, 38.5, 27, "7", 16.5, 3.0)
    figures(art, 52.5, 15, "2", 8, 1.6)
    figures(art, 37, 88, "6.15%", 9.2, 1.7)
    figures(art, 115, 68, "4", 9.2, 1.7, anchor_right=True)
    figures(art, 115, 82, "-3", 9.2, 1.7, anchor_right=True)
    straight(art, 98, 85.5, 116, 85.5, INK)


def main():
    art = Picture("Clipart", 120, 97)
    draw_bell_curves(art)
    draw_cube(art)
    draw_cone(art)
    draw_ring(art)
    draw_compasses(art)
    draw_signs(art)
    draw_figures(art)
    write_pictures(os.path.join(output_folder(), "clipart.h"), "tools/gen_clipart.py",
                   "The main window's clip art: mathematical motifs on a plane of 120 x 97.", [art])


if __name__ == "__main__":
    main()
