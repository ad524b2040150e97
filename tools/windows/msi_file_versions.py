#!/usr/bin/env python3
"""Writes the version and language of every versioned file (a program or
DLL with a version resource) into the File table of an installer package
that wixl made, which leaves them empty; Windows Installer's rules for
replacing a file compare them. Run by the Windows packaging:
    msi_file_versions.py PACKAGE.msi FOLDER
FOLDER holds the package's files as they are installed.
"""

import os
import subprocess
import sys

import msi_tables


def main():
    package, folder = sys.argv[1], sys.argv[2]
    queries = []
    for key, path in sorted(msi_tables.file_paths(package).items()):
        found = msi_tables.pe_version(os.path.join(folder, path))
        if found:
            version, language = found
            queries += ["-q", "UPDATE `File` SET `Version` = '%s', `Language` = '%s' WHERE `File` = '%s'"
                        % (version, language, key)]
    if queries:
        subprocess.run(["msibuild", package] + queries, check=True)


if __name__ == "__main__":
    main()
