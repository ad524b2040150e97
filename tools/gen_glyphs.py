#!/usr/bin/env python3
"""Draws the glyphs of the main window's two bitmap buttons: an open door for
the close button and a question mark for the help button.

Writes resources/bbclose.bmp and resources/bbhelp.bmp: 36 x 18 pixels, 16
colours, 4 bits per pixel, uncompressed. Each holds the normal 18 x 18 glyph
and, to its right, the greyed one for the disabled state. Olive, the colour of
the bottom-left pixel, stands for transparent and is used nowhere else.

Regenerate from the project root:
    /usr/bin/python3 tools/gen_glyphs.py

The glyphs are drawn pixel by pixel in the maps below, one letter a colour of
the classic 16-colour palette; the greyed glyph is derived from the normal one.
"""

from art_files import VGA16, write_bmp4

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


def write_glyph(path, rows):
    normal = parse(rows)
    disabled = greyed(normal)
    write_bmp4(path, [a + b for a, b in zip(normal, disabled)], VGA16)


def main():
    write_glyph("resources/bbclose.bmp", DOOR)
    write_glyph("resources/bbhelp.bmp", QUESTION)


if __name__ == "__main__":
    main()
