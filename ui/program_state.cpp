#include "program_state.h"

namespace vantrel {

StoredLengths Lengths;

} // namespace vantrel
