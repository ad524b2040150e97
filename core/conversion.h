#pragma once

// The conversion model: the three stored lengths and the update that runs on
// every key release in a length field. It reads all three field texts,
// converts the source unit's value into the two other units in extended
// arithmetic and forms the texts of the two other fields.

#include <array>
#include <string_view>

#include "number_text.h"

namespace vantrel {

enum class LengthUnit { luMm, luInch, luMil };

// One set for the whole program: written and read only by the update.
struct StoredLengths {
    double MmValue = 0.0;
    double InchValue = 0.0;
    double MilValue = 0.0;
};

// The stored value of a unit.
double StoredValueOf(const StoredLengths& lengths, LengthUnit unit);

// Reads the mm, inch and mil texts, in this order, into the stored values.
// Each store completes before the next text is read. May raise EOverflow,
// which leaves the value that failed and every later one unchanged.
void ReadFields(StoredLengths& lengths, std::string_view mmText, std::string_view inchText,
                std::string_view milText);

// The six conversion steps: each reads one stored value and stores another.
void MmToInch(StoredLengths& lengths);
void MmToMil(StoredLengths& lengths);  // may raise EOverflow
void InchToMm(StoredLengths& lengths); // may raise EOverflow
void InchToMil(StoredLengths& lengths); // may raise EOverflow
void MilToMm(StoredLengths& lengths);
void MilToInch(StoredLengths& lengths);

struct FieldText {
    LengthUnit unit;
    NumberText text;
};

// The texts for the two fields other than the source, in the order in which
// they are to be written. May raise EOverflow; then no text is formed and the
// stored values are as far as the update got.
std::array<FieldText, 2> UpdateFromField(StoredLengths& lengths, LengthUnit source, std::string_view mmText,
                                         std::string_view inchText, std::string_view milText, bool precise);

} // namespace vantrel
