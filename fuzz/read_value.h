#pragma once

// The value the reader must give for a number that a text spells, where the
// reader's rounding steps fix it exactly: a zero mantissa, a mantissa too
// long for the extended range, a scale beyond the tables, or an accumulator
// that stays exact with a scale whose power of ten is exact (one rounding in
// all).

#include <optional>

#include "decimal_rounding.h"
#include "reader_grammar.h"

namespace vantrel::fuzz {

// n × 10^scale with n free of trailing decimal zeros (0 for zero).
struct DecimalNumber {
    BigUnsigned n;
    std::int64_t scale = 0;
    bool negative = false;
};

// Nothing when the mantissa has too many significant digits to be of use
// to the exact checks.
std::optional<DecimalNumber> ValueOf(const SpeltNumber& number);

// How many digits (after leading zeros) go into acc := acc × 10 + digit
// before a step first rounds: before an intermediate integer first needs
// more than the 64-bit significand.
std::size_t ExactAccumulatorDigits(const SpeltNumber& number);
// The count of significant digits (after leading zeros) in the mantissa.
std::size_t MantissaDigits(const SpeltNumber& number);

// The reader's value for the number where it is fixed exactly; nothing
// where it depends on more than one rounding.
std::optional<RoundedExtended> GuaranteedValue(const SpeltNumber& number);

} // namespace vantrel::fuzz
