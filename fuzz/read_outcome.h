/*
 * Turns a read into a plain value, so that an overflow can be compared and printed like any other
 * result. On overflow the result holds only defaults, so the helpers look at the overflow flag
 * before they use it.
 */
#pragma once

// What the reader does with a text: a value and a status, or the overflow
// failure; with comparisons against expected encodings.

#include <string>
#include <string_view>

#include "decimal_rounding.h"
#include "fuzz_describe.h"
#include "number_text.h"
#include "overflow.h"

namespace vantrel::fuzz {

struct ReadOutcome {
    bool overflow = false;
    ReadResult result;
};

inline ReadOutcome ReadText(std::string_view text)
{
    try {
        // Only EOverflow is turned into an outcome; another exception passes through to the
        // caller.
        return {false, RealFromText(text)};
    } catch (const EOverflow&) {
        return {true, {}};
    }
}

inline bool HasBits(Extended x, ExtendedBits bits) { return x.Bits() == bits; }

// Leaves the status out: a rejected text and its accepted prefix differ in status but must agree
// in value.
inline bool SameValue(const ReadOutcome& a, const ReadOutcome& b)
{
    if (a.overflow || b.overflow)
        return a.overflow == b.overflow;
    return HasBits(a.result.value, b.result.value.Bits());
}

inline bool Matches(const ReadOutcome& o, const RoundedExtended& expected)
{
    if (expected.kind == RoundedExtended::Kind::Overflow)
        return o.overflow;
    // For BelowNormal the expected bits are only a signed zero, so such cases must be skipped
    // beforehand.
    return !o.overflow && HasBits(o.result.value, expected.bits);
}

inline std::string Describe(const ReadOutcome& o)
{
    return o.overflow ? std::string("overflow") : std::to_string(o.result.status) + ' ' + Hex(o.result.value);
}

inline std::string Describe(const RoundedExtended& e)
{
    switch (e.kind) {
    case RoundedExtended::Kind::Overflow: return "overflow";
    case RoundedExtended::Kind::BelowNormal: return "below the normal range";
    case RoundedExtended::Kind::Finite: break;
    }
    return Hex(Extended::FromBits(e.bits));
}

} // namespace vantrel::fuzz
