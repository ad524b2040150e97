#include "platform/platform_options.h"

namespace vantrel {

// Qt draws with fontconfig and FreeType here already and follows the
// desktop's scheme.
void ChoosePlatformOptions(int, char**) {}

} // namespace vantrel
