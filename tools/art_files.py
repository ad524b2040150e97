"""Image files and colour reduction shared by the artwork generators.

The program's small pictures are 16-colour images: palette PNGs with 4 bits per
pixel, uncompressed 4-bit Windows bitmaps, and C++ headers of palette indices for
the pictures shown at start-up. Pillow writes none of them exactly, so they are
written here byte by byte; pixels are given as rows of palette indices.
"""

import os
import struct
import sys
import zlib

PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def output_folder():
    """The folder a generator writes into: its one argument, or the project's
    resources/, so that a check can write them elsewhere and compare."""
    arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
    return arguments[0] if arguments else os.path.join(PROJECT, "resources")

# The sixteen colours of the classic 4-bit display palette, in their usual order.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def _png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _pack_nibbles(row):
    """Two 4-bit indices per byte, the left pixel in the high nibble."""
    padded = list(row) + [0] * (len(row) % 2)
    return bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))


def write_png4(path, rows, palette):
    """Writes a palette PNG with 4 bits per pixel.

    palette holds up to 16 (r, g, b, a) entries; entries with a < 255 go into
    the transparency chunk, so a fully transparent index keeps its palette slot.
    """
    if len(palette) > 16:
        raise ValueError("a 4-bit palette holds at most 16 colours")
    height, width = len(rows), len(rows[0])
    header = struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0)
    raw = b"".join(b"\x00" + _pack_nibbles(row) for row in rows)
    alphas = [entry[3] for entry in palette]
    while alphas and alphas[-1] == 255:
        alphas.pop()
    chunks = [_png_chunk(b"IHDR", header),
              _png_chunk(b"PLTE", bytes(c for entry in palette for c in entry[:3]))]
    if alphas:
        chunks.append(_png_chunk(b"tRNS", bytes(alphas)))
    chunks.append(_png_chunk(b"IDAT", zlib.compress(raw, 9)))
    chunks.append(_png_chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + b"".join(chunks))


def write_bmp4(path, rows, palette):
    """Writes an uncompressed 4-bit Windows bitmap (BITMAPINFOHEADER, BI_RGB).

    palette holds up to 16 (r, g, b) entries; rows are given top to bottom and
    stored bottom-up, each padded to a multiple of four bytes.
    """
    if len(palette) > 16:
        raise ValueError("a 4-bit palette holds at most 16 colours")
    height, width = len(rows), len(rows[0])
    stride = (width * 4 + 31) // 32 * 4
    pixels = b"".join(_pack_nibbles(row).ljust(stride, b"\x00") for row in reversed(rows))
    colour_table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    colour_table = colour_table.ljust(16 * 4, b"\x00")
    offset = 14 + 40 + len(colour_table)
    pixels_per_metre = 3780  # 96 pixels per inch
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels),
                       pixels_per_metre, pixels_per_metre, 16, 0)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(file_header + info + colour_table + pixels)


def nearest_index(colour, palette):
    """Index of the palette colour closest to colour, by weighted RGB distance."""
    r, g, b = colour[:3]
    best, best_distance = 0, None
    for index, entry in enumerate(palette):
        dr, dg, db = r - entry[0], g - entry[1], b - entry[2]
        distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db
        if best_distance is None or distance < best_distance:
            best, best_distance = index, distance
    return best


def dither_floyd_steinberg(image, palette):
    """Reduces an RGB image to palette indices with Floyd-Steinberg error diffusion.

    Rows are scanned alternately left to right and right to left, which keeps
    the diffused error from drawing diagonal streaks.
    """
    width, height = image.size
    source = image.convert("RGB").load()
    work = [[list(source[x, y]) for x in range(width)] for y in range(height)]
    rows = [[0] * width for _ in range(height)]
    cache = {}
    for y in range(height):
        forward = y % 2 == 0
        step = 1 if forward else -1
        for x in (range(width) if forward else range(width - 1, -1, -1)):
            wanted = tuple(min(255, max(0, round(c))) for c in work[y][x])
            index = cache.get(wanted)
            if index is None:
                index = cache[wanted] = nearest_index(wanted, palette)
            rows[y][x] = index
            error = [w - p for w, p in zip(wanted, palette[index])]
            for dx, dy, weight in ((step, 0, 7), (-step, 1, 3), (0, 1, 5), (step, 1, 1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < width and ny < height:
                    cell = work[ny][nx]
                    for c in range(3):
                        cell[c] += error[c] * weight / 16
    return rows



def write_image_header(path, generator, description, images):
    """Writes a C++ header of small images as data (ui/pictures/indexed_image.h): an
    image the program needs at start-up, read without decoding a file.

    images holds (name, rows, palette, palette name): rows of palette indices,
    top to bottom, and (r, g, b, a) palette entries, written as QRgb values
    (0xAARRGGBB) once for each palette name.
    """
    lines = [f"// {description}",
             f"// Written by {generator}; do not edit.",
             "#pragma once",
             "",
             '#include "pictures/indexed_image.h"',
             "",
             "namespace vantrel {",
             ""]
    written = set()
    for name, rows, palette, palette_name in images:
        height, width = len(rows), len(rows[0])
        if palette_name not in written:
            written.add(palette_name)
            colours = ", ".join(f"0x{a:02x}{r:02x}{g:02x}{b:02x}" for r, g, b, a in palette)
            lines.append(f"inline constexpr QRgb {palette_name}[] = {{{colours}}};")
        lines.append(f"inline constexpr unsigned char {name}Pixels[] = {{")
        lines += ["    " + ", ".join(str(index) for index in row) + "," for row in rows]
        lines += ["};",
                  f"inline constexpr IndexedImage {name}{{{width}, {height}, {palette_name}, {name}Pixels}};",
                  ""]
    lines += ["} // namespace vantrel", ""]
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines))
