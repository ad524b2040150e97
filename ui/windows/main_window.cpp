#include "windows/main_window.h"

#include "windows/about_window.h"
#include "application.h"
#include "forms/form_events.h"
#include "forms/modal_form.h"
#include "program_state.h"
#include "forms/stored_layout.h"

TForm1* Form1 = nullptr;

namespace {

// Top-left corner of the window frame on the screen.
constexpr QPoint StoredPosition(343, 266);

std::string FieldText(const QLineEdit* field)
{
    return field->text().toLatin1().toStdString();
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

    auto* events = new vantrel::FormEvents(*this);
    for (QLineEdit* field : {Edit1, Edit2, Edit3})
        events->OnKeyUp(field, [this](QObject* Sender) { EditKeyUp(Sender); });
    events->OnClick(BitBtn3, [this](QObject* Sender) { BitBtn3Click(Sender); });
    events->SetArrowOrder({Edit1, Edit2, Edit3, BitBtn2, BitBtn3, CheckBox1});
}

void TForm1::EditKeyUp(QObject* Sender)
{
    using vantrel::LengthUnit;
    const LengthUnit source = Sender == Edit1 ? LengthUnit::luMm : Sender == Edit2 ? LengthUnit::luInch
                                                                                   : LengthUnit::luMil;
    const auto texts = vantrel::UpdateFromField(vantrel::Lengths, source, FieldText(Edit1), FieldText(Edit2),
                                                FieldText(Edit3), CheckBox1->isChecked());
    for (const auto& [unit, text] : texts) {
        QLineEdit* field = unit == LengthUnit::luMm ? Edit1 : unit == LengthUnit::luInch ? Edit2 : Edit3;
        const std::string_view view = text.View();
        field->setText(QString::fromLatin1(view.data(), static_cast<qsizetype>(view.size())));
    }
}

void TForm1::BitBtn3Click(QObject*)
{
    vantrel::ShowModal(*AboutBox);
}
