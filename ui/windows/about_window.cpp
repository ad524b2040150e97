/*
 * Builds a dialog from its stored layout, then adds arrow keys, dialog keys, close-box handling
 * and a spoken opening to the finished controls.
 */
#include "windows/about_window.h"

#include "platform/dialog_frame.h"
#include "forms/form_keys.h"
#include "forms/spoken_opening.h"
#include "forms/stored_layout.h"

TAboutBox* AboutBox = nullptr;

// A fixed dialog frame: caption and close box only.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    vantrel::UseFixedDialogFrame(*this);
    vantrel::PrepareForStoredLayout(*this);
    setupUi(this);
    // Follows setupUi, since it adjusts only the child widgets that exist by now.
    vantrel::ApplyStoredLayout(*this);

    vantrel::MoveFocusByArrows({Panel1, OKButton});
    vantrel::UseDialogKeys(*this);
    vantrel::CancelByCloseBox(*this);
    // Joined once, here; later label changes are not spoken.
    vantrel::SpeakWhenOpened(*this, ProductName->text() + QStringLiteral(", ") + Version->text());
}
