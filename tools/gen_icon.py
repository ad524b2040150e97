#!/usr/bin/env python3
"""Draws the program icon: a black dual-in-line chip lying diagonally, with
yellow pins and a grey outline, on a transparent background.

Writes resources/window_icon.h (the window icon, 32 x 32, 16 colours, as data
the program reads at start-up without decoding a file), the desktop sizes
resources/icons/vantrel-{16,32,48,64,128,256}.png and the scalable
resources/icons/vantrel.svg.

Regenerate (needs python3-pil for the sizes from 48 pixels; into OUTPUT_DIR
instead of resources/ when given):
    /usr/bin/python3 tools/gen_icon.py [--crisp-only] [OUTPUT_DIR]
--crisp-only writes what needs no Pillow: the window icon, the 16 and 32 pixel
PNGs and the SVG.

The chip is described in diagonal coordinates s = x + y (across the package)
and t = x - y (along it), so that at 16 and 32 pixels every edge falls between
two diagonal rows of pixel centres and the small icons stay crisp without
anti-aliasing. The larger sizes sample the same shapes many times per pixel.
"""

import math
import os
import sys
from dataclasses import dataclass

from art_files import output_folder, write_image_header, write_png4

TRANSPARENT = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
GREY = (128, 128, 128, 255)
YELLOW = (255, 255, 0, 255)
OLIVE = (128, 128, 0, 255)

# The 16-colour icons use only these, index 0 being the transparent background.
ICON_PALETTE = [TRANSPARENT, BLACK, GREY, OLIVE, YELLOW]


@dataclass
class Chip:
    """One chip design on a grid of `grid` pixels; lengths in diagonal units."""
    grid: int
    body_along: float      # half length of the black body, in t
    body_across: float     # half width of the black body, in s
    pin_length: float      # how far the pins stand out beyond the outline, in s
    pins: tuple            # centre t of each pin on one side
    pin_half: float        # half width of a pin, in t
    notch: float           # radius of the pin-1 notch, in pixels of the grid


# 7 pins a side at 32 pixels and up; the 16-pixel icon keeps 3 so that they stay apart.
CHIP_32 = Chip(grid=32, body_along=20.5, body_across=5.5, pin_length=5.0,
               pins=tuple(6 * k for k in range(-3, 4)), pin_half=1.5, notch=1.6)
CHIP_16 = Chip(grid=16, body_along=9.5, body_across=2.5, pin_length=3.0,
               pins=(-6, 0, 6), pin_half=1.5, notch=0.0)


def flat_colour(chip, s, t):
    """Colour of the chip at diagonal position (s, t) relative to its centre."""
    across, along = abs(s), abs(t)
    if along < chip.body_along and across < chip.body_across:
        if chip.notch and math.hypot(s, t + chip.body_along) / math.sqrt(2) < chip.notch:
            return GREY
        return BLACK
    if along < chip.body_along + 1 and across < chip.body_across + 1:
        return GREY
    if chip.body_across + 1 < across < chip.body_across + 1 + chip.pin_length:
        for centre in chip.pins:
            offset = t - centre
            if abs(offset) < chip.pin_half:
                # the bent-down tip of the pin is in shade
                return OLIVE if across > chip.body_across + chip.pin_length else YELLOW
    return TRANSPARENT


def shaded_colour(chip, s, t):
    """The flat design with soft light on body and pins, for the large icons."""
    colour = flat_colour(chip, s, t)
    if colour == BLACK:
        light = max(0.0, 1 - (s + chip.body_across) / (2 * chip.body_across))
        grey = round(10 + 40 * light ** 2)
        return (grey, grey, grey, 255)
    if colour in (YELLOW, OLIVE):
        across = abs(s) - chip.body_across - 1
        nearest = min(chip.pins, key=lambda c: abs(t - c))
        crest = (1 - abs(t - nearest) / chip.pin_half) ** 0.5
        dim = 0.8 if across > chip.pin_length - 0.6 else 1.0
        return (round(255 * dim), round((205 + 45 * crest) * dim), round(110 * crest ** 2 * dim), 255)
    return colour


def sample(chip, size, x, y, colour_of):
    """Colour at point (x, y) of a size x size image, in the chip's own grid."""
    scale = chip.grid / size
    gx, gy = x * scale, y * scale
    centre = chip.grid / 2
    return colour_of(chip, gx + gy - 2 * centre, gx - gy)


def render_crisp(chip, size):
    """One sample at each pixel centre: palette indices of a crisp icon."""
    return [[ICON_PALETTE.index(sample(chip, size, x + 0.5, y + 0.5, flat_colour))
             for x in range(size)] for y in range(size)]


def render_smooth(chip, size, per_pixel):
    """per_pixel x per_pixel samples averaged in each pixel, alpha premultiplied."""
    from PIL import Image  # only here, so that the crisp sizes need no Pillow

    image = Image.new("RGBA", (size, size))
    pixels = image.load()
    steps = [(i + 0.5) / per_pixel for i in range(per_pixel)]
    count = per_pixel * per_pixel
    for y in range(size):
        for x in range(size):
            r = g = b = a = 0
            for dy in steps:
                for dx in steps:
                    cr, cg, cb, ca = sample(chip, size, x + dx, y + dy, shaded_colour)
                    r, g, b, a = r + cr * ca, g + cg * ca, b + cb * ca, a + ca
            if a:
                pixels[x, y] = (round(r / a), round(g / a), round(b / a), round(a / count))
    return image


def svg(chip):
    """The shaded design as SVG shapes, rotated by 45 degrees about the centre."""
    root2 = math.sqrt(2)

    def rect(along0, along1, across0, across1, fill, extra=""):
        # diagonal units become lengths along the rotated axes
        x, y = along0 / root2, across0 / root2
        w, h = (along1 - along0) / root2, (across1 - across0) / root2
        return f'    <rect x="{x:.3f}" y="{y:.3f}" width="{w:.3f}" height="{h:.3f}" fill="{fill}"{extra}/>'

    shapes = []
    inner, tip = chip.body_across + 1, chip.pin_length - 0.6
    for centre in chip.pins:
        left, right = centre - chip.pin_half, centre + chip.pin_half
        shapes.append(rect(left, right, -inner - chip.pin_length, inner + chip.pin_length, "url(#pin)"))
        shapes.append(rect(left, right, -inner - chip.pin_length, -inner - tip, "#000", ' opacity="0.2"'))
        shapes.append(rect(left, right, inner + tip, inner + chip.pin_length, "#000", ' opacity="0.2"'))
    along, across = chip.body_along, chip.body_across
    shapes.append(rect(-along - 1, along + 1, -across - 1, across + 1, "#808080"))
    shapes.append(rect(-along, along, -across, across, "url(#body)"))
    shapes.append(f'    <circle cx="{-along / root2:.3f}" cy="0" r="{chip.notch}" fill="#808080" '
                  f'clip-path="url(#outline)"/>')
    half = chip.grid / 2
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{chip.grid}" height="{chip.grid}" '
        f'viewBox="0 0 {chip.grid} {chip.grid}">',
        "  <defs>",
        '    <linearGradient id="body" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#323232"/><stop offset="1" stop-color="#0a0a0a"/></linearGradient>',
        '    <linearGradient id="pin" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#ffcd00"/><stop offset="0.5" stop-color="#fffa6e"/>'
        '<stop offset="1" stop-color="#ffcd00"/></linearGradient>',
        f'    <clipPath id="outline"><rect x="{-along / root2:.3f}" y="{-across / root2:.3f}" '
        f'width="{2 * along / root2:.3f}" height="{2 * across / root2:.3f}"/></clipPath>',
        "  </defs>",
        f'  <g transform="translate({half:g} {half:g}) rotate(-45)">',
        *shapes,
        "  </g>",
        "</svg>",
        "",
    ])


def main():
    folder = output_folder()
    icons = os.path.join(folder, "icons")
    os.makedirs(icons, exist_ok=True)
    write_image_header(os.path.join(folder, "window_icon.h"), "tools/gen_icon.py",
                       "The windows' icon, 32 x 32 pixels, the first colour of its palette transparent.",
                       [("WindowIcon", render_crisp(CHIP_32, 32), ICON_PALETTE, "WindowIconPalette")])
    write_png4(os.path.join(icons, "vantrel-32.png"), render_crisp(CHIP_32, 32), ICON_PALETTE)
    write_png4(os.path.join(icons, "vantrel-16.png"), render_crisp(CHIP_16, 16), ICON_PALETTE)
    with open(os.path.join(icons, "vantrel.svg"), "w", encoding="ascii", newline="\n") as out:
        out.write(svg(CHIP_32))
    if "--crisp-only" in sys.argv[1:]:
        return
    for size in (48, 64, 128, 256):
        render_smooth(CHIP_32, size, 4 if size > 64 else 6).save(
            os.path.join(icons, f"vantrel-{size}.png"), optimize=True)


if __name__ == "__main__":
    main()
