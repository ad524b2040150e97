"""Reading a Windows Installer package's tables (through msitools' msiinfo)
and the version resources of the files it installs, for the Windows
packaging and its checks."""

import os
import struct
import subprocess


def table(package, name):
    """The rows of one table, each a dict of column name to text; an absent
    table has none."""
    names = subprocess.run(["msiinfo", "tables", package], check=True, capture_output=True, text=True).stdout.split()
    if name not in names:
        return []
    text = subprocess.run(["msiinfo", "export", package, name], check=True, capture_output=True, text=True).stdout
    lines = text.split("\r\n" if "\r\n" in text else "\n")
    columns = lines[0].split("\t")
    # Lines 2 and 3 give the columns' types and the table's keys.
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def target_name(default_dir):
    """A Directory or File row's name on the target: the long one."""
    return default_dir.split(":")[0].split("|")[-1]


def file_paths(package):
    """Each File row's key and its path relative to INSTALLDIR."""
    parents = {row["Directory"]: row for row in table(package, "Directory")}

    def folder(directory):
        if directory == "INSTALLDIR":
            return ""
        row = parents[directory]
        name = target_name(row["DefaultDir"])
        return os.path.join(folder(row["Directory_Parent"]), "" if name == "." else name)

    components = {row["Component"]: row["Directory_"] for row in table(package, "Component")}
    return {row["File"]: os.path.join(folder(components[row["Component_"]]), target_name(row["FileName"]))
            for row in table(package, "File")}


VERSION_KEY = "VS_VERSION_INFO\0".encode("utf-16-le")
TRANSLATION_KEY = "Translation\0".encode("utf-16-le")
FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD


def pe_version(path):
    """A PE file's version and language as Windows Installer writes them
    ("6.4.2.0", "1033"), from its version resource; None for a file without
    one. The fixed part of the resource follows its key, aligned to 4 bytes
    within the resource, and begins with its signature."""
    data = open(path, "rb").read()
    if data[:2] != b"MZ":
        return None
    at = data.find(VERSION_KEY)
    while at >= 6:
        fixed = (at + len(VERSION_KEY) + 3) & ~3
        signature, _, high, low = struct.unpack_from("<4I", data, fixed)
        if signature == FIXED_FILE_INFO_SIGNATURE:
            version = "%d.%d.%d.%d" % (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF)
            translation = data.find(TRANSLATION_KEY, fixed)
            language = ""
            if translation >= 0:
                (language_id,) = struct.unpack_from("<H", data, (translation + len(TRANSLATION_KEY) + 3) & ~3)
                language = str(language_id)
            return version, language
        at = data.find(VERSION_KEY, at + 1)
    return None
