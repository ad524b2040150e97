#!/usr/bin/env python3
"""Writes the window fonts that the program carries, resources/fonts/*.ttf:
the files the windows were measured with, renamed.

The program registers these faces with Qt at start-up. A system font of the
same family and style would take precedence over an application font (on
Linux through fontconfig, on Windows its own "MS Sans Serif"), so the carried
faces get family names of their own; nothing else in them changes, so they
draw exactly the pixels of the files they come from:

  Wine 8.0's bitmap "MS Sans Serif" (ms_sans_serif.ttf, Debian 12's package
  fonts-wine 8.0~repack-4)                    -> "Vantrel Bitmap Sans"
  Liberation Sans Narrow 1.07.4 Regular and Bold (Debian 12's package
  fonts-liberation 1:1.07.4-11)               -> "Vantrel Sans Narrow"

Renaming also follows the fonts' licence terms for modified versions (no
trademark of the original in the file or family names).

Regenerate on Debian 12 with fonts-wine, fonts-liberation and
python3-fonttools installed (into OUTPUT_DIR instead of resources/fonts/ when
given):
    /usr/bin/python3 tools/gen_fonts.py [OUTPUT_DIR]
It refuses any source file other than the exact ones above.
"""

import hashlib
import pathlib
import sys

from fontTools.ttLib import TTFont

OUT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                   pathlib.Path(__file__).resolve().parent.parent / "resources" / "fonts")

# (source file, its SHA-256, old family, new family, output file)
FONTS = [
    ("/usr/share/wine/fonts/ms_sans_serif.ttf",
     "4c122b955b2e1757e7c5f09c0f576ac69ad9bb8cf585e9ec4293317390c071fb",
     "MS Sans Serif", "Vantrel Bitmap Sans", "VantrelBitmapSans.ttf"),
    ("/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
     "ab9719545aeb24156c462601f92bf4897130beaac59ad79bea7da264bce69b19",
     "Liberation Sans Narrow", "Vantrel Sans Narrow", "VantrelSansNarrow-Regular.ttf"),
    ("/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
     "f77fe6ca01c8b043b99743fad34954c53d625263c076aa844c5a5dbf568743ab",
     "Liberation Sans Narrow", "Vantrel Sans Narrow", "VantrelSansNarrow-Bold.ttf"),
]

# Name records that carry the family: family, unique id, full name,
# PostScript name, typographic family.
FAMILY_NAME_IDS = {1, 3, 4, 6, 16}


def renamed(text, old, new):
    if text == "ms_sans_serif":
        return "VantrelBitmapSans"
    text = text.replace(old, new)
    return text.replace(old.replace(" ", ""), new.replace(" ", ""))


def main():
    for source, digest, old, new, output in FONTS:
        data = pathlib.Path(source).read_bytes()
        if hashlib.sha256(data).hexdigest() != digest:
            raise SystemExit(f"{source} is not the file the windows were measured with")
        # Lazy, and without new time stamps or bounding boxes: every table but
        # the names is written back byte for byte.
        font = TTFont(source, lazy=True, recalcBBoxes=False, recalcTimestamp=False)
        for record in font["name"].names:
            if record.nameID in FAMILY_NAME_IDS:
                record.string = renamed(record.toUnicode(), old, new)
        font.save(OUT / output)
        print(f"wrote {OUT / output}")


if __name__ == "__main__":
    main()
