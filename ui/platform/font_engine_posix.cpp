#include "platform/font_engine.h"

namespace vantrel {

// Qt draws with fontconfig and FreeType here already.
void DrawCarriedFontsWithFreeType() {}

} // namespace vantrel
