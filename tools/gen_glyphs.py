#!/usr/bin/env python3
"""Draws the glyphs of the main window's two bitmap buttons: an open door for
the close button and a question mark for the help button.

Writes resources/bbclose.bmp and resources/bbhelp.bmp: 36 x 18 pixels, 16
colours, 4 bits per pixel, uncompressed. Each holds the normal 18 x 18 glyph
and, to its right, the greyed one for the disabled state. Olive, the colour of
the bottom-left pixel, stands for transparent and is used nowhere else.

Writes resources/bbclose.svg and resources/bbhelp.svg too: the same glyphs as
vector art on an 18 x 18 view box, which the buttons render at the glyph size
of displays of other densities.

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


def hex_colour(letter):
    return "#%02x%02x%02x" % VGA16[COLOURS[letter]]


# The glyphs as vector art, traced from the pixel maps above: pixel (x, y)
# covers the square from (x, y) to (x + 1, y + 1).
DOOR_SVG = f"""<rect x="8.5" y="3.5" width="8" height="11" fill="{hex_colour('w')}" stroke="{hex_colour('k')}"/>
<rect x="9" y="13" width="7" height="1" fill="{hex_colour('s')}"/>
<polygon points="2.5,0.5 8.5,3.5 8.5,14.5 2.5,17.5" fill="{hex_colour('t')}" stroke="{hex_colour('k')}" stroke-linejoin="round"/>
<line x1="3.5" y1="1.5" x2="3.5" y2="16.5" stroke="{hex_colour('c')}"/>
<rect x="4" y="8" width="2" height="1" fill="{hex_colour('y')}"/>"""

QUESTION_SVG = f"""<path d="M5.2,5.6 C5.2,2.6 7.2,1.5 9,1.5 C11.4,1.5 13.4,2.9 13.4,5.4 C13.4,7.8 11.2,8.6 10,10.2 C9.4,11 9.4,11.8 9.4,13.2"
 fill="none" stroke="{hex_colour('n')}" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M5.2,5.6 C5.2,2.6 7.2,1.5 9,1.5 C11.4,1.5 13.4,2.9 13.4,5.4 C13.4,7.8 11.2,8.6 10,10.2 C9.4,11 9.4,11.8 9.4,13.2"
 fill="none" stroke="{hex_colour('b')}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M6.9,4.4 C7.4,3 8.4,2.7 9.4,2.7" fill="none" stroke="{hex_colour('c')}" stroke-width="0.9" stroke-linecap="round"/>
<circle cx="9.4" cy="16" r="1.9" fill="{hex_colour('n')}"/>
<circle cx="9.4" cy="16" r="1.1" fill="{hex_colour('b')}"/>"""


def write_svg(path, body):
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                  '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                  'width="18" height="18" viewBox="0 0 18 18">\n' + body + "\n</svg>\n")


def main():
    write_glyph("resources/bbclose.bmp", DOOR)
    write_glyph("resources/bbhelp.bmp", QUESTION)
    write_svg("resources/bbclose.svg", DOOR_SVG)
    write_svg("resources/bbhelp.svg", QUESTION_SVG)


if __name__ == "__main__":
    main()
