#include "binary_streams.h"

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

namespace vantrel::probe {

// The C runtime opens the standard streams in text mode, which writes LF as
// CR LF and drops CR on reading.
void UseBinaryStandardStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

} // namespace vantrel::probe
