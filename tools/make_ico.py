#!/usr/bin/env python3
"""Packs PNG images into one Windows icon file (.ico), each image stored as
PNG, which Windows reads since Vista. Run by the Windows build:
    make_ico.py OUTPUT.ico IMAGE.png...
"""

import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])


def main():
    output, images = sys.argv[1], sys.argv[2:]
    blobs = [open(path, "rb").read() for path in images]
    header = struct.pack("<HHH", 0, 1, len(blobs))
    offset = len(header) + 16 * len(blobs)
    directory = b""
    for blob in blobs:
        width, height = png_size(blob)
        if width > 256 or height > 256:
            raise ValueError("an icon image is at most 256 pixels wide and high")
        # 256 is written as 0; 32 bits per pixel, no palette.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    with open(output, "wb") as out:
        out.write(header + directory + b"".join(blobs))


if __name__ == "__main__":
    main()
