#pragma once

// The probe's command executor: one command line in, at most one answer line
// out. The stored lengths persist from one line to the next, as the
// program's stored values do from one key release to the next.
//
// Commands (tokens separated by exactly one blank):
//   read TEXT                      -> STATUS EXT, or "overflow"
//   write EXT WIDTH DECIMALS       -> TEXT
//   scale EXT SCALE                -> EXT, or "overflow"
//   update UNIT PRECISE MM INCH MIL -> ok MM INCH MIL UNIT TEXT UNIT TEXT,
//                                     or overflow MM INCH MIL
//   reset                          -> ok (stored lengths back to +0.0)
//   set MM INCH MIL                -> ok (stored lengths set to these doubles)
// TEXT is quoted (see probe_text.h), EXT is 20 hex digits, MM, INCH and MIL
// in answers and in "set" are 16 hex digits of a double, UNIT is mm, inch or
// mil, PRECISE is 0 or 1. Empty lines and lines starting with "#" get no
// answer; any other line that does not fit gets "error: " and a reason.

#include <optional>
#include <string>
#include <string_view>

#include "conversion.h"

namespace vantrel::probe {

// line: one input line without its line feed; one trailing carriage return
// is dropped.
std::optional<std::string> RunProbeLine(std::string_view line, StoredLengths& lengths);

} // namespace vantrel::probe
