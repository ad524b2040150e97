#!/usr/bin/env python3
"""Gives an installer package that wixl made the same bytes at every build:
wixl 0.101 writes a random package code and the time of the build into the
summary information (the package code as text, then the creation and the
last-save time, each a FILETIME). The package code made from the content
and the release time take their places, in place, at the same lengths.
Run by the Windows packaging:
    fix_msi_summary.py PACKAGE.msi PACKAGE-CODE EPOCH-SECONDS [KEEP-CODE...]
KEEP-CODE names the other codes in the package that look random (the
upgrade code), which are left alone.
"""

import re
import struct
import sys

# A random (version 4) UUID in braces, followed by the two typed FILETIME
# values (VT_FILETIME, 64) of the summary information.
SUMMARY = re.compile(
    rb"(\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\})\0\0"
    rb"@\0\0\0(.{8})@\0\0\0(.{8})",
    re.DOTALL,
)
# FILETIME counts 100 ns steps since 1601-01-01.
SECONDS_1601_TO_1970 = 11644473600


def main():
    path, package_code, epoch = sys.argv[1], sys.argv[2].upper(), int(sys.argv[3])
    keep = {"{%s}" % code.upper() for code in sys.argv[4:]}
    data = bytearray(open(path, "rb").read())
    found = [m for m in SUMMARY.finditer(data) if m.group(1).decode() not in keep]
    if len(found) != 1:
        sys.exit("%s: expected one package code with its times, found %d" % (path, len(found)))
    match = found[0]
    time = struct.pack("<Q", (epoch + SECONDS_1601_TO_1970) * 10_000_000)
    data[match.start(1):match.end(1)] = ("{%s}" % package_code).encode()
    data[match.start(2):match.end(2)] = time
    data[match.start(3):match.end(3)] = time
    open(path, "wb").write(data)


if __name__ == "__main__":
    main()
