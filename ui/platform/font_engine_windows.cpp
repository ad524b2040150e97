/*
 * Puts the engine choice into the environment, which Qt reads while the application object is
 * built.
 */
#include "platform/font_engine.h"

#include <QByteArray>
#include <QtGlobal>

namespace vantrel {

void DrawCarriedFontsWithFreeType()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}

} // namespace vantrel
