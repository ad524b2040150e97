#include "windows/main_window.h"

#include "forms/form_handlers.h"
#include "forms/form_keys.h"
#include "forms/modal_form.h"
#include "forms/stored_layout.h"
#include "windows/about_window.h"
#include "program_state.h"

TForm1* Form1 = nullptr;

namespace {

// Top-left corner of the window frame on the screen.
constexpr QPoint StoredPosition(343, 266);

// The field's text in the 8-bit characters that the conversion reads.
std::string Latin1Text(const QLineEdit* field)
{
    return field->text().toLatin1().toStdString();
}

// A written number shows its start, where a reader begins: the caret, and
// with it the view, stands at the beginning, as in a field whose text was set.
void WriteField(QLineEdit* field, std::string_view text)
{
    field->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    field->setCursorPosition(0);
}

} // namespace

// The layout gives the client area: the stored outer size of 374 x 234 less
// a 4-pixel sizeable frame on each side and a 19-pixel caption bar is
// 366 x 207; Qt leaves the frame to the window system.
TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    vantrel::PrepareForStoredLayout(*this);
    setupUi(this);
    // At its place first: the window is laid out for the screen it opens on.
    move(StoredPosition);
    vantrel::ApplyStoredLayout(*this);

    for (QLineEdit* field : {Edit1, Edit2, Edit3}) {
        vantrel::OnKeyUp(*field, [this](QObject* Sender) { EditKeyUp(Sender); });
        vantrel::MoveCaretByUpAndDown(*field);
    }
    vantrel::OnClick(*BitBtn3, [this](QObject* Sender) { BitBtn3Click(Sender); });
    vantrel::UseMnemonics(*this);
    vantrel::MoveFocusByArrows({Edit1, Edit2, Edit3, BitBtn2, BitBtn3, CheckBox1});
    vantrel::SelectFieldOnFirstEntry(*this);
}

void TForm1::EditKeyUp(QObject* Sender)
{
    using vantrel::LengthUnit;
    const LengthUnit source = Sender == Edit1 ? LengthUnit::luMm : Sender == Edit2 ? LengthUnit::luInch
                                                                                   : LengthUnit::luMil;
    spokenResult_.Cancel();
    const auto texts = vantrel::UpdateFromField(vantrel::Lengths, source, Latin1Text(Edit1), Latin1Text(Edit2),
                                                Latin1Text(Edit3), CheckBox1->isChecked());
    const bool heard = vantrel::SpokenResult::Heard();
    QStringList spoken;
    for (const auto& [unit, text] : texts) {
        const auto [field, label] = unit == LengthUnit::luMm     ? std::pair(Edit1, Label1)
                                    : unit == LengthUnit::luInch ? std::pair(Edit2, Label2)
                                                                 : std::pair(Edit3, Label3);
        WriteField(field, text.View());
        if (heard)
            spoken << vantrel::SpokenLength(field->text(), label->text());
    }
    if (heard)
        spokenResult_.After(*static_cast<QWidget*>(Sender), spoken.join(QStringLiteral(", ")));
}

void TForm1::BitBtn3Click(QObject*)
{
    vantrel::ShowModal(*AboutBox);
}
