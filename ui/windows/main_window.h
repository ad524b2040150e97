#pragma once

// The main window: three length fields that convert into each other at every
// key release, the precise-mode check box, the help and close buttons.

#include <QWidget>

#include "forms/spoken_result.h"
#include "ui_main_window.h"

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Key release in Edit1, Edit2 or Edit3: converts from the sender's unit
    // and rewrites the two other fields.
    void EditKeyUp(QObject* Sender);
    // Shows the About window and waits until it is closed.
    void BitBtn3Click(QObject* Sender);

private:
    vantrel::SpokenResult spokenResult_;
};

extern TForm1* Form1;
