#pragma once

// The program's state: the one set of stored lengths behind the three fields.

#include "conversion.h"

namespace vantrel {

// The stored lengths of the whole program; only the update writes them.
extern StoredLengths Lengths;

} // namespace vantrel
