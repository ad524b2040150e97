#!/usr/bin/env python3
"""Checks an installer package's tables against the rules of Windows
Installer's validation (ICE) that a per-user package must keep, since no ICE
validator runs here, and that the File table records the version of every
versioned file:
  ICE18  a component whose key path is its folder has that folder in CreateFolder;
  ICE38  a component in the user's profile has a registry key path under HKCU;
  ICE43  so has a component with a non-advertised shortcut;
  ICE64  every folder made in the user's profile is removed (a RemoveFile row);
  the File table's Version and Language of every file with a version
  resource, as read from the file in FOLDER;
  the uninstall entry's icon (ARPPRODUCTICON names an Icon row) and folder
  (ARPINSTALLLOCATION set once the folder is known);
  the dialogs of an install opened by hand: a progress window, with a bar
  that follows the progress, before the install is carried out, and a
  message at each of its ends (done, cancelled, failed), each of whose
  first, default and cancel controls is one of its own.
Usage: msi_ice_check.py PACKAGE.msi FOLDER
Prints a line for each rule; exits 1 on the first rule broken.
"""

import os
import sys

import msi_tables

# The folders of a user's profile that Windows Installer names.
PROFILE_FOLDERS = {
    "AppDataFolder", "LocalAppDataFolder", "DesktopFolder", "FavoritesFolder", "NetHoodFolder", "PersonalFolder",
    "PrintHoodFolder", "ProgramMenuFolder", "RecentFolder", "SendToFolder", "StartMenuFolder", "StartupFolder",
    "TemplateFolder", "MyPicturesFolder",
}
REGISTRY_KEY_PATH = 4  # msidbComponentAttributesRegistryKeyPath
HKCU = "1"
SET_PROPERTY = 51  # a custom action that sets a property


def fail(rule, message):
    sys.exit("msi_ice_check: %s: %s" % (rule, message))


def main():
    package, folder = sys.argv[1], sys.argv[2]
    tables = {name: msi_tables.table(package, name) for name in (
        "Directory", "Component", "Registry", "CreateFolder", "RemoveFile", "Shortcut", "Feature", "File",
        "Property", "Icon", "CustomAction", "InstallExecuteSequence", "InstallUISequence", "Dialog", "Control",
        "EventMapping")}
    parent = {row["Directory"]: row["Directory_Parent"] for row in tables["Directory"]}

    def in_profile(directory):
        while directory:
            if directory in PROFILE_FOLDERS:
                return True
            directory = parent.get(directory)
        return False

    registry = {row["Registry"]: row for row in tables["Registry"]}

    def hkcu_key_path(component):
        key = registry.get(component["KeyPath"])
        return int(component["Attributes"]) & REGISTRY_KEY_PATH and key is not None and key["Root"] == HKCU

    components = {row["Component"]: row for row in tables["Component"]}
    created = {(row["Directory_"], row["Component_"]) for row in tables["CreateFolder"]}
    folder_key_paths = [c for c in components.values() if not c["KeyPath"]]
    for c in folder_key_paths:
        if (c["Directory_"], c["Component"]) not in created:
            fail("ICE18", "component %s has its folder %s as key path, not in CreateFolder" % (c["Component"], c["Directory_"]))
    print("ICE18: %d components with a folder as key path, each in CreateFolder" % len(folder_key_paths))

    per_user = [c for c in components.values() if in_profile(c["Directory_"])]
    for c in per_user:
        if not hkcu_key_path(c):
            fail("ICE38", "component %s in the user's profile has no HKCU registry key path" % c["Component"])
    print("ICE38: %d components in the user's profile, each with an HKCU registry key path" % len(per_user))

    features = {row["Feature"] for row in tables["Feature"]}
    shortcuts = [s for s in tables["Shortcut"] if s["Target"] not in features]
    for s in shortcuts:
        if not hkcu_key_path(components[s["Component_"]]):
            fail("ICE43", "non-advertised shortcut %s's component has no HKCU registry key path" % s["Shortcut"])
    print("ICE43: %d non-advertised shortcuts, each in a component with an HKCU registry key path" % len(shortcuts))

    made = [d for d in parent if d not in PROFILE_FOLDERS and in_profile(d)]
    removed = {row["DirProperty"] for row in tables["RemoveFile"] if not row["FileName"]}
    for d in made:
        if d not in removed:
            fail("ICE64", "folder %s in the user's profile is not removed (no RemoveFile row)" % d)
    print("ICE64: %d folders made in the user's profile, each removed by a RemoveFile row" % len(made))

    paths = msi_tables.file_paths(package)
    versioned = 0
    for row in tables["File"]:
        found = msi_tables.pe_version(os.path.join(folder, paths[row["File"]]))
        recorded = (row["Version"], row["Language"])
        if found and recorded != found or not found and row["Version"]:
            fail("File", "%s records version %s, its file %s" % (paths[row["File"]], recorded, found or "none"))
        versioned += bool(found)
    print("File: %d versioned files of %d, each with its version and language" % (versioned, len(tables["File"])))

    properties = {row["Property"]: row["Value"] for row in tables["Property"]}
    if properties.get("ARPPRODUCTICON") not in {row["Name"] for row in tables["Icon"]}:
        fail("ARPPRODUCTICON", "does not name an icon of the Icon table")
    sequenced = {row["Action"] for row in tables["InstallExecuteSequence"]}
    if not any(int(a["Type"]) & 0x3F == SET_PROPERTY and a["Source"] == "ARPINSTALLLOCATION" and a["Action"] in sequenced
               for a in tables["CustomAction"]):
        fail("ARPINSTALLLOCATION", "no action in the install sequence sets it")
    print("uninstall entry: the icon %s, the folder from ARPINSTALLLOCATION" % properties["ARPPRODUCTICON"])

    dialogs = {row["Dialog"]: row for row in tables["Dialog"]}
    controls = {(row["Dialog_"], row["Control"]) for row in tables["Control"]}
    for d in dialogs.values():
        for column in ("Control_First", "Control_Default", "Control_Cancel"):
            if d[column] and (d["Dialog"], d[column]) not in controls:
                fail("dialogs", "%s's %s %s is none of its controls" % (d["Dialog"], column, d[column]))
    shown = {int(row["Sequence"]): row["Action"] for row in tables["InstallUISequence"] if row["Action"] in dialogs}
    execute = next(int(row["Sequence"]) for row in tables["InstallUISequence"] if row["Action"] == "ExecuteAction")
    progress = [d for number, d in shown.items() if 0 < number < execute and
                any(m["Dialog_"] == d and m["Event"] == "SetProgress" for m in tables["EventMapping"])]
    if not progress:
        fail("dialogs", "no dialog with a progress bar shows before ExecuteAction")
    ends = [shown.get(number) for number in (-1, -2, -3)]
    if None in ends:
        fail("dialogs", "no message at each end of the install (done, cancelled, failed): %s" % ends)
    print("dialogs: %s while the install goes on; %s at its ends" % (progress[0], ", ".join(ends)))


if __name__ == "__main__":
    main()
