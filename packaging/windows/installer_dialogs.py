#!/usr/bin/env python3
"""Gives an installer package that wixl made (wixl writes no dialogs) the
dialogs of an install opened by hand: a progress window while Windows
Installer works (its Cancel asks first, as Windows' installers do), then
one message saying how it ended (installed, removed, cancelled, failed),
closed by its button. An install without a user
interface (msiexec /qn, as deployment tools run it) shows none of them.
Run by the Windows packaging:
    installer_dialogs.py PACKAGE.msi
The tables are imported with msitools' msibuild; sizes are in Windows
Installer's dialog units.
"""

import os
import subprocess
import sys
import tempfile

TITLE = "[ProductName] Setup"
WIDTH, HEIGHT = 300, 100
# Controls' attributes: visible and enabled; a progress bar drawn whole,
# not in blocks.
SHOWN = 3

# Each table: its columns with their types (in the form of an exported
# table), its key columns, and its rows.
STYLES = ("TextStyle", ["TextStyle s72", "FaceName s32", "Size i2", "Color I4", "StyleBits I2"], ["TextStyle"], [
    ("VantrelText", "Tahoma", 8, "", ""),
    ("VantrelHeading", "Tahoma", 8, "", 1),  # bold
])


def button(dialog, name, text, place=1):
    """A button in the bottom row, the first place the rightmost."""
    return (dialog, name, "PushButton", WIDTH - 66 * place, HEIGHT - 27, 56, 17, SHOWN, "", text, "", "")


def heading(dialog, name, text):
    return (dialog, name, "Text", 15, 12, WIDTH - 30, 14, SHOWN, "", "{\\VantrelHeading}" + text, "", "")


def body(dialog, name, text):
    return (dialog, name, "Text", 15, 32, WIDTH - 30, 30, SHOWN, "", text, "", "")


UNCHANGED = "Nothing was changed: [ProductName] is as it was before."
# The end messages, each a dialog with the sequence number of the outcome
# it tells (Windows Installer's ending actions: done, cancelled, failed).
ENDINGS = [
    ("ExitDialog", -1),
    ("UserExit", -2),
    ("FatalError", -3),
]

DIALOGS = ("Dialog", ["Dialog s72", "HCentering i2", "VCentering i2", "Width i2", "Height i2", "Attributes I4",
                      "Title L128", "Control_First s50", "Control_Default S50", "Control_Cancel S50"], ["Dialog"], [
    # Visible and minimizable; the progress window stays while the install
    # goes on (modeless), the end messages wait for their button (modal).
    ("ProgressDlg", 50, 50, WIDTH, HEIGHT, 5, TITLE, "Cancel", "Cancel", "Cancel"),
    # Asked by the progress window's Cancel: modal, not minimizable.
    ("CancelDlg", 50, 50, WIDTH, HEIGHT, 3, TITLE, "No", "No", "No"),
] + [(name, 50, 50, WIDTH, HEIGHT, 7, TITLE, "Finish", "Finish", "Finish") for name, _ in ENDINGS])

CONTROLS = ("Control", ["Dialog_ s72", "Control s50", "Type s20", "X i2", "Y i2", "Width i2", "Height i2",
                        "Attributes I4", "Property S72", "Text L0", "Control_Next S50", "Help L50"],
            ["Dialog_", "Control"], [
    heading("ProgressDlg", "Installing", "Installing [ProductName] [ProductVersion]"),
    heading("ProgressDlg", "Removing", "Removing [ProductName] [ProductVersion]"),
    ("ProgressDlg", "ActionText", "Text", 15, 32, WIDTH - 30, 12, SHOWN, "", "", "", ""),
    ("ProgressDlg", "ProgressBar", "ProgressBar", 15, 46, WIDTH - 30, 12, SHOWN, "", "Progress", "", ""),
    button("ProgressDlg", "Cancel", "Cancel"),
    heading("CancelDlg", "Heading", "Stop setup?"),
    body("CancelDlg", "Text", "If it stops now, nothing is changed: [ProductName] stays as it was before."),
    button("CancelDlg", "No", "&No"),
    button("CancelDlg", "Yes", "&Yes", place=2),
    heading("ExitDialog", "Installed", "[ProductName] [ProductVersion] is installed"),
    body("ExitDialog", "InstalledText", "Start it from the Start menu: Vantrel."),
    heading("ExitDialog", "Removed", "[ProductName] [ProductVersion] is removed"),
    body("ExitDialog", "RemovedText", "Every file, folder and Start-menu entry it made is gone."),
    heading("UserExit", "Heading", "Setup was cancelled"),
    body("UserExit", "Text", UNCHANGED),
    heading("FatalError", "Heading", "Setup ended with an error"),
    body("FatalError", "Text", UNCHANGED),
] + [button(name, "Finish", "&Finish") for name, _ in ENDINGS])

# An install shows one heading and text, a removal (msiexec /x, or Remove
# in the installed apps) the other: each is hidden in the other case.
REMOVING = 'REMOVE~="ALL"'
CONDITIONS = ("ControlCondition", ["Dialog_ s72", "Control_ s50", "Action s50", "Condition s255"],
              ["Dialog_", "Control_", "Action", "Condition"], [
    (dialog, control, "Hide", hidden_when)
    for dialog, installing, removing in [
        ("ProgressDlg", ["Installing"], ["Removing"]),
        ("ExitDialog", ["Installed", "InstalledText"], ["Removed", "RemovedText"]),
    ]
    for controls, hidden_when in [(installing, REMOVING), (removing, "NOT (%s)" % REMOVING)]
    for control in controls
])

EVENTS = ("ControlEvent", ["Dialog_ s72", "Control_ s50", "Event s50", "Argument s255", "Condition S255",
                           "Ordering I2"], ["Dialog_", "Control_", "Event", "Argument", "Condition"], [
    ("ProgressDlg", "Cancel", "SpawnDialog", "CancelDlg", "1", 1),
    ("CancelDlg", "Yes", "EndDialog", "Exit", "1", 1),
    ("CancelDlg", "No", "EndDialog", "Return", "1", 1),
] + [(name, "Finish", "EndDialog", "Return", "1", 1) for name, _ in ENDINGS])

# The progress window follows Windows Installer's messages: the current
# action's description (Windows Installer's own, in the user's language)
# and the progress.
SUBSCRIPTIONS = ("EventMapping", ["Dialog_ s72", "Control_ s50", "Event s50", "Attribute s50"],
                 ["Dialog_", "Control_", "Event", "Attribute"], [
    ("ProgressDlg", "ActionText", "ActionText", "Text"),
    ("ProgressDlg", "ProgressBar", "SetProgress", "Progress"),
])

# Where the dialogs show in the user interface's sequence: the progress
# window just before the install is carried out, the end messages at their
# outcomes.
SEQUENCE = [("ProgressDlg", 1299)] + ENDINGS


def idt(name, columns, keys, rows):
    """A table in the text form that msibuild imports: the columns' names,
    their types, the table's name with its key columns, then the rows."""
    lines = ["\t".join(column.split()[0] for column in columns),
             "\t".join(column.split()[1] for column in columns),
             "\t".join([name] + keys)]
    lines += ["\t".join(str(value) for value in row) for row in rows]
    return "\r\n".join(lines) + "\r\n"


def main():
    package = sys.argv[1]
    arguments = []
    with tempfile.TemporaryDirectory() as folder:
        for table in (STYLES, DIALOGS, CONTROLS, CONDITIONS, EVENTS, SUBSCRIPTIONS):
            path = os.path.join(folder, table[0] + ".idt")
            with open(path, "w", encoding="cp1252", newline="") as file:
                file.write(idt(*table))
            arguments += ["-i", path]
        for action, number in SEQUENCE:
            arguments += ["-q", "INSERT INTO `InstallUISequence` (`Action`, `Sequence`) VALUES ('%s', %d)"
                          % (action, number)]
        arguments += ["-q", "INSERT INTO `Property` (`Property`, `Value`) VALUES ('DefaultUIFont', 'VantrelText')"]
        subprocess.run(["msibuild", package] + arguments, check=True)


if __name__ == "__main__":
    main()
