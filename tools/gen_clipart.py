#!/usr/bin/env python3
"""Draws the main window's decorative picture: mathematical motifs in black,
white and greys on a transparent background (a cube, a cone, a ring, a pair of
compasses, bell curves over a grid, plus and divide signs, 7 squared, 6.15 %
and 4 over -3 as a written subtraction).

Writes resources/clipart.png (120 x 97, the size the window shows it at 96 dpi)
and resources/clipart@2x.png (240 x 194) for high-density displays.

Regenerate from the project root (needs python3-pil and fonts-dejavu-core):
    /usr/bin/python3 tools/gen_clipart.py

Coordinates are pixels of the 120 x 97 picture. Shapes are drawn eight times
finer and reduced, so their edges are smooth; one-pixel strokes sit on pixel
centres so that they stay sharp. Text is rendered at the final size, where the
font's hinting keeps the small figures legible.
"""

import math

from PIL import Image, ImageDraw, ImageFont

WIDTH, HEIGHT = 120, 97
FINE = 8  # samples per output pixel and axis for the shapes

BLACK = (0, 0, 0, 255)
DARK = (72, 72, 72, 255)
MID = (128, 128, 128, 255)
LIGHT = (192, 192, 192, 255)
PALE = (226, 226, 226, 255)
WHITE = (255, 255, 255, 255)

SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"


class Canvas:
    """A picture drawn in 120 x 97 coordinates at `scale` output pixels per unit."""

    def __init__(self, scale):
        self.scale = scale
        self.factor = scale * FINE
        self.fine = Image.new("RGBA", (WIDTH * self.factor, HEIGHT * self.factor))
        self.draw = ImageDraw.Draw(self.fine)
        self.texts = []

    def xy(self, points):
        return [(x * self.factor, y * self.factor) for x, y in points]

    def width(self, units):
        return max(1, round(units * self.factor))

    def polygon(self, points, fill, outline=None, stroke=1.0):
        self.draw.polygon(self.xy(points), fill=fill)
        if outline:
            self.polyline(points + points[:1], outline, stroke)

    def polyline(self, points, colour, stroke=1.0):
        self.draw.line(self.xy(points), fill=colour, width=self.width(stroke), joint="curve")
        radius = stroke * self.factor / 2
        for x, y in self.xy([points[0], points[-1]]):
            self.draw.ellipse((x - radius, y - radius, x + radius, y + radius), fill=colour)

    def bar(self, x0, y0, x1, y1, colour):
        """An axis-parallel filled rectangle; on whole pixels it has sharp edges."""
        f = self.factor
        self.draw.rectangle((round(x0 * f), round(y0 * f), round(x1 * f) - 1, round(y1 * f) - 1), fill=colour)

    def ellipse(self, box, fill=None, outline=None, stroke=1.0):
        x0, y0, x1, y1 = (v * self.factor for v in box)
        self.draw.ellipse((x0, y0, x1, y1), fill=fill, outline=outline,
                          width=self.width(stroke) if outline else 0)

    def shaded(self, mask_draw, shade):
        """Fills the shape drawn by mask_draw(draw, canvas) with shade(u, v), u and v in 0..1
        across the picture's bounding box of the shape."""
        mask = Image.new("L", self.fine.size)
        mask_draw(ImageDraw.Draw(mask))
        box = mask.getbbox()
        if not box:
            return
        x0, y0, x1, y1 = box
        step = FINE // 2  # the shading varies slowly; evaluate it on a coarser raster
        w, h = (x1 - x0 + step - 1) // step, (y1 - y0 + step - 1) // step
        tile = Image.new("RGBA", (w, h))
        tile.putdata([shade((i + 0.5) / w, (j + 0.5) / h) for j in range(h) for i in range(w)])
        tile = tile.resize((x1 - x0, y1 - y0), Image.BILINEAR)
        self.fine.paste(tile, (x0, y0), mask.crop(box))

    def text(self, position, string, font_file, size, colour=BLACK, anchor="ls"):
        self.texts.append((position, string, font_file, size, colour, anchor))

    def finish(self):
        """Reduces the shapes to the output size and sets the text on top."""
        picture = self.fine.resize((WIDTH * self.scale, HEIGHT * self.scale), Image.BOX)
        for (x, y), string, font_file, size, colour, anchor in self.texts:
            font = ImageFont.truetype(font_file, round(size * self.scale))
            mask = Image.new("L", picture.size)
            ImageDraw.Draw(mask).text((x * self.scale, y * self.scale), string, fill=255,
                                      font=font, anchor=anchor)
            layer = Image.new("RGBA", picture.size, colour)
            layer.putalpha(mask)
            picture.alpha_composite(layer)
        return picture


def grey(level):
    level = max(0, min(255, round(level)))
    return (level, level, level, 255)


def draw_cube(c):
    """An open view of a cube: white top, light front, grey right side."""
    front = [(3.5, 12.5), (21.5, 12.5), (21.5, 30.5), (3.5, 30.5)]
    top = [(3.5, 12.5), (11.5, 5.5), (29.5, 5.5), (21.5, 12.5)]
    side = [(21.5, 12.5), (29.5, 5.5), (29.5, 23.5), (21.5, 30.5)]
    c.polygon(top, WHITE)
    c.polygon(front, PALE)
    c.polygon(side, MID)
    for face in (top, front, side):
        c.polyline(face + face[:1], BLACK)


def draw_cone(c):
    """A cone standing on its base, lit from the left."""
    apex, cx, cy, rx, ry = (16.5, 36.5), 16.5, 65.5, 11.0, 3.5

    def outline(draw):
        f = c.factor
        draw.polygon([(apex[0] * f, apex[1] * f), ((cx - rx) * f, cy * f), ((cx + rx) * f, cy * f)], fill=255)
        draw.ellipse(((cx - rx) * f, (cy - ry) * f, (cx + rx) * f, (cy + ry) * f), fill=255)

    c.shaded(outline, lambda u, v: grey(250 - 150 * abs(u - 0.3) ** 0.9 - 40 * max(0, u - 0.3)))
    back = [(cx + rx * math.cos(a), cy - ry * math.sin(a)) for a in
            (math.pi * i / 24 for i in range(25))]
    front = [(cx + rx * math.cos(a), cy + ry * math.sin(a)) for a in
             (math.pi * i / 24 for i in range(25))]
    c.polyline(back, LIGHT, 0.8)
    c.polyline(front, BLACK)
    c.polyline([(cx - rx, cy), apex, (cx + rx, cy)], BLACK)


def draw_ring(c):
    """A flat ring seen at a slant, with a light band on its upper rim."""
    cx, cy = 17.0, 84.0
    outer, hole = (cx - 14, cy - 8, cx + 14, cy + 8), (cx - 7, cy - 3.5, cx + 7, cy + 2.5)

    def annulus(draw):
        f = c.factor
        draw.ellipse([v * f for v in outer], fill=255)
        draw.ellipse([v * f for v in hole], fill=0)

    c.shaded(annulus, lambda u, v: grey(235 - 150 * v + 40 * math.cos(math.pi * u) ** 2 * (v < 0.5)))
    c.ellipse(outer, outline=BLACK)
    c.ellipse(hole, outline=BLACK)


def draw_compasses(c):
    """A pair of compasses, needle and pencil, opened over the arc it has drawn."""
    hinge = (104.5, 8.5)
    needle, pen = (94.0, 46.0), (115.0, 44.0)
    arc = [(needle[0] + 21 * math.cos(a), needle[1] - 21 * math.sin(a)) for a in
           (math.radians(d) for d in range(-14, 22, 2))]
    c.polyline(arc, MID, 1.0)
    c.polygon([(103.0, 0.5), (106.0, 0.5), (106.0, 6.0), (103.0, 6.0)], DARK, BLACK, 0.8)
    for foot, tip_width in ((needle, 0.9), (pen, 1.8)):
        dx, dy = foot[0] - hinge[0], foot[1] - hinge[1]
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        knee = (hinge[0] + dx * 0.78, hinge[1] + dy * 0.78)
        leg = [(hinge[0] + nx * 2.2, hinge[1] + ny * 2.2), (knee[0] + nx * 1.3, knee[1] + ny * 1.3),
               (knee[0] - nx * 1.3, knee[1] - ny * 1.3), (hinge[0] - nx * 2.2, hinge[1] - ny * 2.2)]
        c.polygon(leg, LIGHT, BLACK, 0.9)
        c.polyline([knee, foot], DARK if tip_width > 1 else BLACK, tip_width)
    c.ellipse((hinge[0] - 3.2, hinge[1] - 3.2, hinge[0] + 3.2, hinge[1] + 3.2), fill=DARK,
              outline=BLACK, stroke=0.9)
    c.ellipse((hinge[0] - 1.1, hinge[1] - 1.1, hinge[0] + 1.1, hinge[1] + 1.1), fill=WHITE)


def draw_bell_curves(c):
    """Two bell curves over a squared grid, the first filled."""
    left, top, right, bottom = 35, 36, 86, 67
    c.bar(left, top, right, bottom, WHITE)
    for x in range(left + 5, right, 5):
        c.bar(x, top, x + 1, bottom, LIGHT)
    for y in range(top + 5, bottom, 5):
        c.bar(left, y, right, y + 1, LIGHT)

    def bell(mean, sigma, height):
        return [(x / 4, bottom - 0.5 - height * math.exp(-((x / 4 - mean) / sigma) ** 2 / 2))
                for x in range(left * 4 + 2, right * 4 - 1)]

    first = bell(53.0, 5.5, 25.0)
    c.polygon(first + [(right, bottom), (left, bottom)], PALE)
    c.polyline(bell(68.0, 7.0, 16.0), DARK, 1.0)
    c.polyline(first, BLACK, 1.2)
    c.bar(left, top, right, top + 1, MID)
    c.bar(left, top, left + 1, bottom, MID)
    c.bar(right - 1, top, right, bottom, MID)
    c.bar(left, bottom - 1, right, bottom, BLACK)


def draw_signs(c):
    """A plus sign and a divide sign."""
    c.polyline([(70.0, 10.5), (80.0, 10.5)], BLACK, 2.4)
    c.polyline([(75.0, 5.5), (75.0, 15.5)], BLACK, 2.4)
    c.polyline([(70.0, 27.5), (80.0, 27.5)], BLACK, 2.0)
    for y in (23.5, 31.5):
        c.ellipse((73.6, y - 1.4, 76.4, y + 1.4), fill=BLACK)


def draw_figures(c):
    """7 squared, 6.15 % and the written subtraction of -3 from 4."""
    c.text((38, 27), "7", SERIF_BOLD, 24)
    c.text((52, 15), "2", SERIF_BOLD, 12)
    c.text((36, 88), "6.15%", SANS_BOLD, 13)
    c.text((115, 68), "4", SANS_BOLD, 13, anchor="rs")
    c.text((115, 82), "\u22123", SANS_BOLD, 13, anchor="rs")
    c.bar(98, 85, 116, 86, BLACK)


def render(scale):
    c = Canvas(scale)
    draw_bell_curves(c)
    draw_cube(c)
    draw_cone(c)
    draw_ring(c)
    draw_compasses(c)
    draw_signs(c)
    draw_figures(c)
    return c.finish()


def main():
    render(1).save("resources/clipart.png", optimize=True)
    render(2).save("resources/clipart@2x.png", optimize=True)


if __name__ == "__main__":
    main()
