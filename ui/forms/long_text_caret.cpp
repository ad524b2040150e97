#include "forms/long_text_caret.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>

namespace vantrel {

namespace {

// The desktop's blink period, read before any field changes it.
int DesktopFlashTime()
{
    static const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    return flashTime;
}

// The flash time is the program's, but only the field with the focus blinks:
// that field's text decides it.
class SteadyCaret : public QObject {
public:
    explicit SteadyCaret(QLineEdit& field) : QObject(&field), field_(field)
    {
        DesktopFlashTime();
        field.installEventFilter(this);
        connect(&field, &QLineEdit::textChanged, this, &SteadyCaret::Apply);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            Apply();
        return false;
    }

private:
    void Apply()
    {
        if (!field_.hasFocus())
            return;
        const int flashTime = field_.text().size() > LongTextLength ? 0 : DesktopFlashTime();
        if (QGuiApplication::styleHints()->cursorFlashTime() != flashTime)
            QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    }

    QLineEdit& field_;
};

} // namespace

void SteadyCaretForLongText(QLineEdit& field)
{
    new SteadyCaret(field);
}

} // namespace vantrel
