/*
 * Sets the logical density of the screen, found by its name, in a copy of the platform's
 * configuration and hands the whole configuration back.
 */
#include "density_change.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

// The offscreen platform hands out its configuration and takes a new one
// through these two functions of its native interface.
void ChangeScreenDensity(QScreen& screen, int dpi)
{
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    QPlatformNativeInterface* platform = QGuiApplication::platformNativeInterface();
    // The lookup by name gives an untyped pointer, so the cast has to match the function's real
    // signature.
    const auto get = reinterpret_cast<Get>(platform->nativeResourceForIntegration("configuration"));
    const auto set = reinterpret_cast<Set>(platform->nativeResourceForIntegration("setConfiguration"));
    Q_ASSERT(get && set);
    QJsonObject configuration = get(platform);
    QJsonArray screens = configuration[QLatin1String("screens")].toArray();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        QJsonObject entry = screens[i].toObject();
        if (entry[QLatin1String("name")].toString() == screen.name()) {
            entry[QLatin1String("logicalDpi")] = dpi;
            // toObject and toArray return copies, so the entry goes back into the array, and the
            // array into the configuration, or the change would be lost.
            screens[i] = entry;
        }
    }
    configuration[QLatin1String("screens")] = screens;
    set(configuration, platform);
}
