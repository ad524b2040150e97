// The probe's answers end in LF on every platform, so that its output is
// the same bytes everywhere.
#pragma once

namespace vantrel::probe {

// Makes standard input and output pass bytes unchanged (no CR LF
// translation). Call before the first read or write.
void UseBinaryStandardStreams();

} // namespace vantrel::probe
