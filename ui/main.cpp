// Vantrel: the program's entry. Builds the application object, creates the
// main window and the About window, and runs the message loop until the main
// window is closed.

#include <QMessageBox>
#include <QString>

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "application.h"
#include "platform/startup_failure.h"

namespace {

// Qt is given the program name only, so it interprets no command-line argument.
int fixedArgc = 1;
char programName[] = "vantrel";
char* fixedArgv[] = {programName, nullptr};

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

// While the application object is being built, Qt's messages are held back:
// when no window system can be started, Qt ends with a fatal message and an
// abort, and the program reports it the platform's way and ends with exit
// code 1 instead.
void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        vantrel::EndWithoutWindowSystem(text);
    heldMessages.push_back({type, QByteArray(context.category), text});
}

void ReleaseHeldMessages()
{
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

QString TypeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type.name());
}

// The last-chance report of a failure that escapes the start-up steps: the
// failure's kind, the module and the offset of the start-up code within it.
void ShowLastChanceBox(const std::exception& failure)
{
    const vantrel::CodeLocation startUp = vantrel::LocateCode(reinterpret_cast<const void*>(&vantrel::StartUp));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    vantrel::LastChanceText(TypeName(typeid(failure)), startUp.module, startUp.offset,
                                            QString::fromLocal8Bit(failure.what())),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

// The arguments are not used (see fixedArgv), but the parameters are declared:
// on Windows, Qt's entry point calls main under another name with them.
int main(int, char*[])
{
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldStartupMessage);
    std::optional<vantrel::QtStartupBoxBlocker> blocker(std::in_place);
    vantrel::Application application(fixedArgc, fixedArgv);
    blocker.reset();
    qInstallMessageHandler(qtHandler);
    ReleaseHeldMessages();

    try {
        vantrel::StartUp(application);
    } catch (const std::exception& failure) {
        ShowLastChanceBox(failure);
        return 1;
    }
    return application.Run();
}
