#!/usr/bin/env python3
"""Draws the glyphs of the main window's two bitmap buttons: an open door for
the close button and a question mark for the help button.

Writes resources/glyph_bitmaps.h: two images of 36 x 18 pixels in the 16
colours of the classic palette, as data the program reads at start-up without
decoding a file. Each holds the normal 18 x 18 glyph and, to its right, the
greyed one for the disabled state. Olive stands for transparent and is used
nowhere else.

Writes resources/glyphs.h too: the same glyphs as vector art on a plane of
18 x 18 (tools/vector_art.py), which the buttons draw at the glyph size of
displays of other densities.

Regenerate (into OUTPUT_DIR instead of resources/ when given):
    /usr/bin/python3 tools/gen_glyphs.py [OUTPUT_DIR]

The glyphs are drawn pixel by pixel in the maps below, one letter a colour of
the classic 16-colour palette; the greyed glyph is derived from the normal one.
"""

import os

from art_files import VGA16, output_folder, write_image_header
from vector_art import FIXED, FLAT, Path, Picture, write_pictures

SIZE = 18

# letter -> index into VGA16
COLOURS = {
    ".": 3,   # olive: transparent
    "k": 0,   # black
    "m": 1,   # maroon
    "n": 4,   # navy
    "t": 6,   # teal
    "s": 7,   # silver
    "g": 8,   # grey
    "r": 9,   # red
    "y": 11,  # yellow
    "b": 12,  # blue
    "c": 14,  # aqua
    "w": 15,  # white
}
TRANSPARENT = COLOURS["."]
GREY, WHITE = COLOURS["g"], COLOURS["w"]

# A light doorway; the door stands open towards the viewer on its left hinge.
DOOR = [
    "..kk..............",
    "..kckk............",
    "..kcttkk..........",
    "..kcttttkkkkkkkkk.",
    "..kcttttkwwwwwwwk.",
    "..kcttttkwwwwwwwk.",
    "..kcttttkwwwwwwwk.",
    "..kcttttkwwwwwwwk.",
    "..kcyyttkwwwwwwwk.",
    "..kcttttkwwwwwwwk.",
    "..kcttttkwwwwwwwk.",
    "..kcttttkwwwwwwwk.",
    "..kcttttkwwwwwwwk.",
    "..kcttttkssssssgk.",
    "..kcttttkkkkkkkkk.",
    "..kcttkk..........",
    "..kckk............",
    "..kk..............",
]

# A bold question mark, blue with a light edge and a navy outline.
QUESTION = [
    "..................",
    "......nnnnnn......",
    ".....ncccccbn.....",
    "....nccbbbbbbn....",
    "....ncbbnnnbbbn...",
    "....nbbn...nbbn...",
    ".....nn....nbbn...",
    "..........nbbbn...",
    ".........nbbbn....",
    "........nbbbn.....",
    ".......ncbbn......",
    ".......ncbn.......",
    ".......ncbn.......",
    "........nn........",
    ".......nnnn.......",
    ".......ncbn.......",
    ".......nbbn.......",
    "........nn........",
]


def parse(rows):
    if len(rows) != SIZE or any(len(row) != SIZE for row in rows):
        raise ValueError("a glyph is 18 x 18 pixels")
    return [[COLOURS[letter] for letter in row] for row in rows]


def greyed(glyph):
    """The disabled look: the glyph's darker pixels embossed in grey over a white
    copy one pixel down and to the right; its light pixels vanish."""
    def luminance(index):
        r, g, b = VGA16[index]
        return 0.299 * r + 0.587 * g + 0.114 * b

    dark = [[index != TRANSPARENT and luminance(index) < 185 for index in row] for row in glyph]
    out = [[TRANSPARENT] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if dark[y][x]:
                out[y][x] = GREY
            elif x > 0 and y > 0 and dark[y - 1][x - 1]:
                out[y][x] = WHITE
    return out


def glyph_strip(rows):
    normal = parse(rows)
    return [a + b for a, b in zip(normal, greyed(normal))]


# The classic palette with olive made transparent.
GLYPH_PALETTE = [(0, 0, 0, 0) if index == COLOURS["."] else (r, g, b, 255) for index, (r, g, b) in enumerate(VGA16)]


def hex_colour(letter):
    return "#%02x%02x%02x" % VGA16[COLOURS[letter]]


# The glyphs as vector art, traced from the pixel maps above: pixel (x, y)
# covers the square from (x, y) to (x + 1, y + 1). Their colours stay on every
# scheme; on a dark button face the program sets them off with a rim.
def door_art():
    art = Picture("CloseGlyph", SIZE, SIZE)
    frame = Path().rect(8.5, 3.5, 8, 11)
    art.fill(frame, hex_colour("w"), FIXED)
    art.stroke(frame, hex_colour("k"), 1.0, FIXED, FLAT)
    art.fill(Path().rect(9, 13, 7, 1), hex_colour("s"), FIXED)
    door = Path().polyline([(2.5, 0.5), (8.5, 3.5), (8.5, 14.5), (2.5, 17.5)], closed=True)
    art.fill(door, hex_colour("t"), FIXED)
    art.stroke(door, hex_colour("k"), 1.0, FIXED)
    art.stroke(Path().polyline([(3.5, 1.5), (3.5, 16.5)]), hex_colour("c"), 1.0, FIXED, FLAT)
    art.fill(Path().rect(4, 8, 2, 1), hex_colour("y"), FIXED)
    return art


def question_art():
    art = Picture("HelpGlyph", SIZE, SIZE)
    hook = "M5.2,5.6 C5.2,2.6 7.2,1.5 9,1.5 C11.4,1.5 13.4,2.9 13.4,5.4 C13.4,7.8 11.2,8.6 10,10.2 C9.4,11 9.4,11.8 9.4,13.2"
    art.stroke(Path().svg(hook), hex_colour("n"), 3.6, FIXED)
    art.stroke(Path().svg(hook), hex_colour("b"), 2.0, FIXED)
    art.stroke(Path().svg("M6.9,4.4 C7.4,3 8.4,2.7 9.4,2.7"), hex_colour("c"), 0.9, FIXED)
    art.fill(Path().ellipse(9.4, 16, 1.9, 1.9), hex_colour("n"), FIXED)
    art.fill(Path().ellipse(9.4, 16, 1.1, 1.1), hex_colour("b"), FIXED)
    return art


def main():
    folder = output_folder()
    write_image_header(os.path.join(folder, "glyph_bitmaps.h"), "tools/gen_glyphs.py",
                       "The glyphs of the close and help buttons at 96 dpi: the normal glyph and, to its right, "
                       "the greyed one.",
                       [("CloseGlyphBitmap", glyph_strip(DOOR), GLYPH_PALETTE, "GlyphPalette"),
                        ("HelpGlyphBitmap", glyph_strip(QUESTION), GLYPH_PALETTE, "GlyphPalette")])
    write_pictures(os.path.join(folder, "glyphs.h"), "tools/gen_glyphs.py",
                   "The glyphs of the close and help buttons on a plane of 18 x 18.", [door_art(), question_art()])


if __name__ == "__main__":
    main()
