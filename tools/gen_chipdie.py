#!/usr/bin/env python3
"""Draws the About window's program picture: a photograph-like close-up of a
bare chip die, bonded with fine gold wires to pads on a green circuit board
with copper tracks.

Writes resources/chipdie.bmp: 240 x 180 pixels, 16 colours, 4 bits per pixel,
uncompressed. The scene is rendered in full colour four times larger, reduced,
given soft light and grain, and then reduced to a 16-colour palette chosen for the scene
with Floyd-Steinberg error diffusion.

Regenerate (needs python3-pil; into OUTPUT_DIR instead of resources/ when
given):
    /usr/bin/python3 tools/gen_chipdie.py [OUTPUT_DIR]
"""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter

from art_files import dither_floyd_steinberg, output_folder, write_bmp4

WIDTH, HEIGHT = 240, 180
FINE = 4  # the scene is drawn this many times larger, then reduced
SEED = 1994  # fixed, so that every run gives the same picture

BOARD = (24, 104, 52)
BOARD_DARK = (14, 70, 34)
COPPER = (196, 120, 58)
GOLD = (226, 186, 86)
GOLD_LIGHT = (255, 236, 160)
SILICON = (58, 60, 78)
ALUMINIUM = (206, 208, 214)
BUS = (168, 162, 140)
DIE_TINTS = [(78, 74, 104), (64, 84, 100), (104, 94, 76), (84, 84, 96), (60, 64, 84), (96, 78, 108)]

# The picture's 16 colours: greens of the board, copper, gold, the die's greys and tints.
PALETTE = [
    (0, 0, 0), (12, 48, 24), (20, 82, 40), (30, 112, 56), (72, 150, 90),
    (112, 60, 28), (196, 122, 60), (226, 188, 92), (255, 240, 176),
    (46, 48, 66), (86, 86, 112), (118, 96, 140), (70, 116, 136), (150, 132, 92),
    (176, 178, 186), (244, 244, 244),
]

DIE = (84, 54, 156, 126)        # left, top, right, bottom
PADS_PER_SIDE = 9
RING = 50                       # half size of the square of board pads around the die centre


def f(value):
    return round(value * FINE)


def box(x0, y0, x1, y1):
    return (f(x0), f(y0), f(x1) - 1, f(y1) - 1)


def side_positions(count, low, high):
    step = (high - low) / count
    return [low + step * (i + 0.5) for i in range(count)]


def pad_sites():
    """Die pad and board pad centres of each bond, with the outward direction."""
    cx, cy = (DIE[0] + DIE[2]) / 2, (DIE[1] + DIE[3]) / 2
    die_half = (DIE[2] - DIE[0]) / 2 - 4
    sites = []
    for along_die, along_board in zip(side_positions(PADS_PER_SIDE, -die_half + 2, die_half - 2),
                                      side_positions(PADS_PER_SIDE, -RING + 6, RING - 6)):
        for ox, oy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
            px, py = -oy, ox  # along the side
            die = (cx + ox * die_half + px * along_die, cy + oy * die_half + py * along_die)
            board = (cx + ox * RING + px * along_board, cy + oy * RING + py * along_board)
            sites.append((die, board, (ox, oy), (px, py), along_board))
    return sites


def draw_board(image, rng):
    """Solder mask with a faint glass-weave texture."""
    texture = Image.new("L", (WIDTH * FINE // 8, HEIGHT * FINE // 8))
    texture.putdata([rng.randint(0, 255) for _ in range(texture.width * texture.height)])
    texture = texture.resize(image.size, Image.BICUBIC).filter(ImageFilter.GaussianBlur(FINE * 1.5))
    weave = Image.new("L", image.size)
    pixels = weave.load()
    period = FINE * 6
    for y in range(image.height):
        for x in range(image.width):
            pixels[x, y] = round(128 + 40 * math.sin(2 * math.pi * x / period)
                                 * math.sin(2 * math.pi * y / period))
    dark = Image.new("RGB", image.size, BOARD_DARK)
    base = Image.new("RGB", image.size, BOARD)
    image.paste(Image.composite(base, dark, Image.blend(texture, weave, 0.3).point(lambda v: 140 + v // 3)))


def draw_tracks(draw, rng, sites):
    """A copper track from each board pad outwards, bending off at 45 degrees to a via."""
    for _, board, (ox, oy), (px, py), along in sites:
        start = (board[0] + ox * 3, board[1] + oy * 3)
        straight = rng.uniform(4, 12)
        bend = (start[0] + ox * straight, start[1] + oy * straight)
        spread = along / RING  # tracks near the corners lean outward more
        lean = 1 if spread > 0 else -1
        run = 6 + abs(spread) * rng.uniform(8, 22)
        corner = (bend[0] + (ox + px * lean) * run, bend[1] + (oy + py * lean) * run)
        end = (corner[0] + ox * 80, corner[1] + oy * 80)
        points = [start, bend, corner]
        if rng.random() < 0.35:
            via = (corner[0] + ox * rng.uniform(3, 9), corner[1] + oy * rng.uniform(3, 9))
            points.append(via)
            r = 2.8
            draw.ellipse(box(via[0] - r, via[1] - r, via[0] + r, via[1] + r), fill=COPPER)
            draw.ellipse(box(via[0] - 1.1, via[1] - 1.1, via[0] + 1.1, via[1] + 1.1), fill=(20, 30, 20))
        else:
            points.append(end)
        draw.line([(f(x), f(y)) for x, y in points], fill=COPPER, width=f(1.6), joint="curve")


def draw_board_pads(draw, sites):
    for _, (x, y), (ox, oy), _, _ in sites:
        long, short = 4.5, 1.6
        hx, hy = (long if ox else short), (long if oy else short)
        draw.rectangle(box(x - hx, y - hy, x + hx, y + hy), fill=GOLD)
        draw.rectangle(box(x - hx + 0.5, y - hy + 0.5, x + hx - 1.0, y + hy - 1.0), fill=GOLD_LIGHT)


def split_blocks(rng, area, depth):
    """Cuts the die's core into function blocks of irregular size."""
    x0, y0, x1, y1 = area
    if depth == 0 or (x1 - x0 < 14 and y1 - y0 < 14):
        return [area]
    if x1 - x0 >= y1 - y0:
        cut = rng.uniform(x0 + 0.35 * (x1 - x0), x0 + 0.65 * (x1 - x0))
        halves = (x0, y0, cut, y1), (cut, y0, x1, y1)
    else:
        cut = rng.uniform(y0 + 0.35 * (y1 - y0), y0 + 0.65 * (y1 - y0))
        halves = (x0, y0, x1, cut), (x0, cut, x1, y1)
    return [block for half in halves for block in split_blocks(rng, half, depth - 1)]


def vary(colour, amount):
    return tuple(max(0, min(255, c + amount)) for c in colour)


def draw_block(draw, rng, block):
    """One function block: a memory-like array, random logic or plain analogue area."""
    bx0, by0, bx1, by1 = block[0] + 0.8, block[1] + 0.8, block[2] - 0.8, block[3] - 0.8
    tint = rng.choice(DIE_TINTS)
    draw.rectangle(box(bx0, by0, bx1, by1), fill=tint)
    kind = rng.choice(("array", "array", "logic", "logic", "analogue"))
    if kind == "array":
        vertical = rng.random() < 0.5
        position = (bx0 if vertical else by0) + 0.75
        limit = bx1 if vertical else by1
        while position < limit - 0.5:
            if vertical:
                draw.rectangle(box(position, by0, position + 0.5, by1), fill=vary(tint, 28))
            else:
                draw.rectangle(box(bx0, position, bx1, position + 0.5), fill=vary(tint, 28))
            position += 1.25
    elif kind == "logic":
        for _ in range(int((bx1 - bx0) * (by1 - by0) / 3)):
            x, y = rng.uniform(bx0, bx1 - 1), rng.uniform(by0, by1 - 0.5)
            w, h = rng.choice(((1.5, 0.5), (0.5, 1.25), (0.75, 0.75)))
            draw.rectangle(box(x, y, min(x + w, bx1), min(y + h, by1)), fill=vary(tint, rng.randint(-25, 35)))
    else:
        for _ in range(3):
            x, y = rng.uniform(bx0 + 1, bx1 - 4), rng.uniform(by0 + 1, by1 - 4)
            draw.rectangle(box(x, y, x + 3, y + 3), outline=vary(tint, 45), width=f(0.4))


def draw_die(image, rng):
    """Die attach fillet, the die with its function blocks, power ring and aluminium pads."""
    draw = ImageDraw.Draw(image)
    x0, y0, x1, y1 = DIE
    draw.rectangle(box(x0 - 1.5, y0 - 1.5, x1 + 1.5, y1 + 1.5), fill=(120, 122, 112))
    draw.rectangle(box(x0, y0, x1, y1), fill=SILICON)
    core = (x0 + 8, y0 + 8, x1 - 8, y1 - 8)
    for block in split_blocks(rng, core, 4):
        draw_block(draw, rng, block)
    # the power ring just inside the pads
    draw.rectangle(box(x0 + 5.5, y0 + 5.5, x1 - 5.5, y1 - 5.5), outline=BUS, width=f(1.2))
    for die, _, _, _, _ in pad_sites():
        draw.rectangle(box(die[0] - 1.6, die[1] - 1.6, die[0] + 1.6, die[1] + 1.6), fill=ALUMINIUM)


def draw_wires(image, sites):
    """Bond wires with their shadows on the board; each wire is lit along its top."""
    shadow = Image.new("L", image.size)
    shadow_draw = ImageDraw.Draw(shadow)
    for die, board, _, _, _ in sites:
        shadow_draw.line([(f(die[0] + 2.5), f(die[1] + 3)), (f(board[0] + 2.5), f(board[1] + 3))],
                         fill=110, width=f(0.8))
    shadow = shadow.filter(ImageFilter.GaussianBlur(FINE * 0.8))
    image.paste((0, 20, 0), (0, 0), shadow)
    draw = ImageDraw.Draw(image)
    for die, board, _, _, _ in sites:
        line = [(f(die[0]), f(die[1])), (f(board[0]), f(board[1]))]
        draw.line(line, fill=(170, 130, 50), width=f(1.1))
        draw.line(line, fill=GOLD_LIGHT, width=f(0.5))
        for x, y in (die, board):
            draw.ellipse(box(x - 0.9, y - 0.9, x + 0.9, y + 0.9), fill=GOLD_LIGHT)


def draw_parts(draw):
    """Two small chip capacitors and a resistor near the corners of the view."""
    for x, y, body in ((18, 20, (190, 160, 120)), (208, 150, (170, 140, 100)), (206, 22, (30, 30, 30))):
        draw.rectangle(box(x - 1, y + 1, x + 17, y + 10), fill=(10, 50, 20))
        draw.rectangle(box(x, y, x + 16, y + 8), fill=body)
        for end in (x, x + 12):
            draw.rectangle(box(end, y, end + 4, y + 8), fill=ALUMINIUM)


def light(image, rng):
    """Soft light from the upper left, a sheen on the die, dark corners and film grain."""
    pixels = image.load()
    lx, ly = 70, 40
    for y in range(HEIGHT):
        for x in range(WIDTH):
            r, g, b = pixels[x, y]
            distance = math.hypot(x - lx, y - ly) / 260
            gain = 1.25 - 0.55 * distance ** 1.5
            sheen = 0
            if DIE[0] <= x < DIE[2] and DIE[1] <= y < DIE[3]:
                sheen = 34 * math.exp(-((x - y) - (DIE[0] - DIE[1] + 10)) ** 2 / 300)
            grain = rng.gauss(0, 5)
            pixels[x, y] = tuple(max(0, min(255, round(c * gain + sheen + grain))) for c in (r, g, b))


def focus(image):
    """A close-up lens keeps only the middle sharp: blur grows toward the edges."""
    blurred = image.filter(ImageFilter.GaussianBlur(FINE * 1.2))
    mask = Image.new("L", (WIDTH, HEIGHT))
    cx, cy = WIDTH / 2, HEIGHT / 2
    mask.putdata([round(255 * min(1.0, max(0.0, (math.hypot((x - cx) / cx, (y - cy) / cy) - 0.6) / 0.6)))
                  for y in range(HEIGHT) for x in range(WIDTH)])
    return Image.composite(blurred, image, mask.resize(image.size, Image.BILINEAR))


def render():
    rng = random.Random(SEED)
    image = Image.new("RGB", (WIDTH * FINE, HEIGHT * FINE))
    draw_board(image, rng)
    draw = ImageDraw.Draw(image)
    sites = pad_sites()
    draw_tracks(draw, rng, sites)
    draw_parts(draw)
    draw_board_pads(draw, sites)
    draw_die(image, rng)
    draw_wires(image, sites)
    image = focus(image)
    image = image.resize((WIDTH, HEIGHT), Image.LANCZOS)
    light(image, rng)
    return image


def main():
    write_bmp4(os.path.join(output_folder(), "chipdie.bmp"), dither_floyd_steinberg(render(), PALETTE), PALETTE)


if __name__ == "__main__":
    main()
