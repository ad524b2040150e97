#include "failed_start.h"

#include <QByteArray>
#include <QMessageBox>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

#include "application.h"

namespace vantrel {

namespace {

constexpr qsizetype MaxLastChanceLength = 1023;

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

// When no window system can be started, Qt ends with a fatal message and an
// abort; the program reports it the platform's way and ends with exit code 1
// instead.
void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        EndWithoutWindowSystem(text);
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

} // namespace

ApplicationBuildGuard::ApplicationBuildGuard() : qtHandler_(qInstallMessageHandler(HoldStartupMessage))
{
    blocker_.emplace();
}

ApplicationBuildGuard::~ApplicationBuildGuard()
{
    blocker_.reset();
    qInstallMessageHandler(qtHandler_);
    ReleaseHeldMessages();
}

QString LastChanceText(const QString& kind, const QString& module, quintptr address, const QString& message)
{
    const QString period = !message.isEmpty() && message.back() != QLatin1Char('.') ? QStringLiteral(".") : QString();
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4%5")
        .arg(kind, module, QStringLiteral("%1").arg(address & 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper(),
             message, period)
        .left(MaxLastChanceLength);
}

int ReportFailedStartUp(const std::exception& failure)
{
    const CodeLocation startUp = LocateCode(reinterpret_cast<const void*>(&StartUp));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
                    LastChanceText(TypeName(typeid(failure)), startUp.module, startUp.offset,
                                   QString::fromLocal8Bit(failure.what())),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return 1;
}

} // namespace vantrel
