// Vantrel: the program's entry. Builds the application object, creates the
// main window and the About window, and runs the message loop until the main
// window is closed.

#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <exception>
#include <memory>
#include <typeinfo>
#include <vector>

#include "application.h"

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
// when no display can be opened, Qt ends with a fatal message and an abort,
// and the program says so in one line and ends with exit code 1 instead.
void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("vantrel: cannot open a display: no window system is available\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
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
    QString module = QStringLiteral("vantrel");
    quintptr address = 0;
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&vantrel::StartUp), &info) != 0) {
        if (info.dli_fname && *info.dli_fname)
            module = QString::fromLocal8Bit(info.dli_fname).section(QLatin1Char('/'), -1);
        address = reinterpret_cast<quintptr>(reinterpret_cast<const void*>(&vantrel::StartUp)) -
                  reinterpret_cast<quintptr>(info.dli_fbase);
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    vantrel::LastChanceText(TypeName(typeid(failure)), module, address,
                                            QString::fromLocal8Bit(failure.what())),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

int main()
{
    const QtMessageHandler qtHandler = qInstallMessageHandler(HoldStartupMessage);
    vantrel::Application application(fixedArgc, fixedArgv);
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
