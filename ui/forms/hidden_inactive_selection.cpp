/*
 * Gives a line edit a palette of its own, set when its filter is created and again on each
 * ApplicationPaletteChange.
 */
#include "forms/hidden_inactive_selection.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>

namespace vantrel {

namespace {

class HiddenInactiveSelection : public QObject {
public:
    explicit HiddenInactiveSelection(QLineEdit& field) : QObject(&field)
    {
        Apply(field);
        field.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Apply's setPalette raises PaletteChange, a different event, so this does not set itself
        // off again.
        if (event->type() == QEvent::ApplicationPaletteChange)
            Apply(static_cast<QLineEdit&>(*watched));
        return false;
    }

private:
    static void Apply(QLineEdit& field)
    {
        // Starts from the application's palette, not the field's own, whose inactive colours are
        // already overridden after the first call.
        QPalette palette = QApplication::palette(&field);
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Inactive, QPalette::Text));
        field.setPalette(palette);
    }
};

} // namespace

void HideSelectionWhileInactive(QLineEdit& field)
{
    new HiddenInactiveSelection(field);
}

} // namespace vantrel
