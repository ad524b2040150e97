#pragma once

// Sends single key and mouse events to the main window, each to the control
// that has the focus at that moment, and checks every one of them against the
// conversion core: a key release in a field leaves the two other fields, the
// stored lengths and the error box as UpdateFromField yields them for the
// texts and the check box of that moment, on a model of the stored lengths of
// its own; every other event converts nothing. Modal windows that come up are
// dismissed by a watcher in one of the ways a user has, chosen at random.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <random>
#include <set>
#include <vector>

#include "conversion.h"
#include "ui_test_main.h"

class QMessageBox;

struct Key {
    Qt::Key key;
    QString text; // what the key types, empty for keys that type nothing
};

// A character key as the keyboard gives it: its key code and its text.
Key CharacterKey(char character);
// A key that types no character of its own, with the text Qt's test events give it.
Key ControlKey(Qt::Key key);

class WindowDriver {
public:
    struct Counts {
        int events = 0;          // key and mouse events sent
        int updates = 0;         // key releases that converted
        int overflowBoxes = 0;   // error boxes raised by a key release
        int quietReleases = 0;   // releases that must not convert: auto-repeat, outside a field, mended
        int aboutShowings = 0;
    };

    // random decides how each modal window is dismissed.
    explicit WindowDriver(std::mt19937& random);

    // held: the modifiers down at this event, as the keyboard reports them.
    void Press(const Key& key, Qt::KeyboardModifiers held, bool autoRepeat = false);
    void Release(const Key& key, Qt::KeyboardModifiers held, bool autoRepeat = false);
    void Click(QWidget* target, QPoint at, Qt::KeyboardModifiers held = Qt::NoModifier);

    const Counts& Totals() const { return counts_; }
    // The index of a field whose text the reader cannot store, or -1: while
    // it lasts every update fails.
    int OverflowingField() const;

private:
    struct Snapshot {
        QWidget* focus;
        QStringList texts;
        bool checked;
        QString lengths;
        int cursor;
        int selectionStart;
        QString selected;
    };
    struct ErrorBox {
        QString text;
        QString caption;
    };

    void SendRelease(const Key& key, Qt::KeyboardModifiers held, bool autoRepeat);
    void ReleaseKeysFromModalWindows();
    void Dismiss(QWidget* modal);
    void DismissErrorBox(QMessageBox& box);
    void DismissAboutBox();
    void PressInModal(const Key& key, bool errorBox);
    void WaitForMainWindow();
    Snapshot Take() const;
    void CheckNothingConverted(const Snapshot& before, int changedField, bool checked);
    void CheckWindow(bool checked);

    std::mt19937& random_;
    vantrel::StoredLengths model_;
    Counts counts_;
    std::vector<ErrorBox> errorBoxes_;
    int unexpectedModals_ = 0;
    std::vector<Key> heldFromModal_; // went down in a modal window
    std::set<int> pressedInErrorBox_; // of those, the ones the error box had
    ModalWatcher watcher_;
};
