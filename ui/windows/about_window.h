#pragma once

// The About window: the program's name, version, notice and a comment, with
// one OK button. It has no handlers and no state of its own.

#include <QDialog>

#include "ui_about_window.h"

class TAboutBox : public QDialog, public Ui::TAboutBox {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

extern TAboutBox* AboutBox;
