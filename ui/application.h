#pragma once

// The application object: title, icon, the controls' hints, the windows it
// owns from their creation to the end of the program, and the error report
// to which every window's event handling passes a failure of its handlers.

#include <QApplication>
#include <QPointer>
#include <QString>

#include <cfenv>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "forms/error_report.h"
#include "forms/hints.h"

class QKeyEvent;
class QMessageBox;

namespace vantrel {

// The error box's text: the message with a "." appended when its last
// character has a higher code than ".".
QString ErrorBoxText(const QString& message);

class Application : public QApplication, public ErrorReport {
    Q_OBJECT

public:
    // argv must outlive the object.
    Application(int& argc, char** argv);
    // Destroys the windows, the most recently created first.
    ~Application() override;

    static Application& Instance();

    void SetTitle(const QString& title);

    // Builds a window from its stored layout and keeps it hidden; the first
    // window created is the main window. When building fails, reference stays
    // empty and the failure goes on to the caller.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms_.push_back({std::move(form), [&reference] { reference = nullptr; }});
    }

    QWidget* MainForm() const { return forms_.empty() ? nullptr : forms_.front().form.get(); }

    // Shows the main window and runs the message loop until it is closed.
    int Run();

    // Restores the floating-point state, cancels a mouse capture and shows
    // the error box; the program then goes on.
    void ReportError(const QString& message) override;

    bool TakeKeyPressedDuringErrorBox(const QKeyEvent& release) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct OwnedForm {
        std::unique_ptr<QWidget> form;
        std::function<void()> clearReference;
    };

    void ShowErrorBox(const QString& text);

    QString title_;
    std::vector<OwnedForm> forms_;
    std::fenv_t startupFloatingPoint_{};
    bool errorBoxUp_ = false;
    QPointer<QMessageBox> lastErrorBox_;
    std::set<int> keysPressedDuringErrorBox_;
    Hints hints_;
};

// The program's start-up: sets the application title, then creates the main
// window and the About window, which stays hidden. A failure goes on to the
// caller.
void StartUp(Application& application);

} // namespace vantrel
