#include "binary_streams.h"

namespace vantrel::probe {

// POSIX streams never translate line ends: nothing to change.
void UseBinaryStandardStreams() {}

} // namespace vantrel::probe
