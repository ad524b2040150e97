#pragma once

// The probe's number tokens: extended reals as 20 hex digits (the
// sign-and-exponent word, then the significand with its explicit integer
// bit), doubles as 16 hex digits of their bits, and signed decimal integers.
// Answers use upper-case hex; either case is read, the extended encoding by
// ParseExtendedHex (extended_hex.h), which the tests share.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "extended.h"

namespace vantrel::probe {

// False for the encodings that no arithmetic produces: unnormals (a normal
// exponent with the integer bit clear), pseudo-denormals (exponent 0 with it
// set), pseudo-infinities and pseudo-NaNs (exponent 7FFF with it clear).
bool IsCanonical(ExtendedBits bits);

std::string FormatExtended(Extended value);

std::optional<double> ParseDouble(std::string_view token);
std::string FormatDouble(double value);

// An optional "-" and at least one decimal digit, with a value in the
// 32-bit range.
std::optional<std::int32_t> ParseInt32(std::string_view token);

} // namespace vantrel::probe
