/*
 * Converts a length among millimetres, inches and mils and writes the texts of the two fields that
 * were not the source. UpdateFromField drives the work: it reads all three texts into
 * StoredLengths, converts the source unit's value into the other two, then formats those two. The
 * arithmetic runs in extended, and a result is rounded to double when it is stored. The
 * conversions take their input from StoredLengths, so ReadFields has to run before them.
 */
#include "conversion.h"

namespace vantrel {

namespace {

// 25.4 held in extended: the extended number nearest to 25.4, one fifth of
// 2^-59 below it. The double nearest to 25.4 is never used as a factor.
constexpr Extended MmPerInch = Extended::FromBits(0x4003, 0xCB33333333333333);
// 1000, held in single precision, where it is exact.
constexpr Extended MilsPerInch = Extended::FromDouble(static_cast<double>(1000.0f));

constexpr int FixedWidth = 12;
// The precise form: the scientific form with 15 significant digits, which
// negative decimals select.
constexpr int PreciseDigits = 15;
constexpr int PreciseWidth = ScientificWidth(PreciseDigits);
constexpr int PreciseDecimals = -1;

Extended Widen(double d) { return Extended::FromDouble(d); }

// Used by the fixed form only: 0.64516 mm is written with three decimals, 0.0254 inch with four,
// mils as whole numbers.
int DecimalsOf(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::luMm: return 3;
    case LengthUnit::luInch: return 4;
    case LengthUnit::luMil: return 0;
    }
    return 0;
}

// The stored double, widened exactly, is written: never the step's
// unrounded extended result.
FieldText FormText(const StoredLengths& lengths, LengthUnit unit, bool precise)
{
    const Extended value = Widen(StoredValueOf(lengths, unit));
    if (precise)
        return {unit, RealToText(value, PreciseWidth, PreciseDecimals)};
    return {unit, RealToText(value, FixedWidth, DecimalsOf(unit))};
}

} // namespace

double StoredValueOf(const StoredLengths& lengths, LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::luMm: return lengths.MmValue;
    case LengthUnit::luInch: return lengths.InchValue;
    case LengthUnit::luMil: return lengths.MilValue;
    }
    return 0.0;
}

void ReadFields(StoredLengths& lengths, std::string_view mmText, std::string_view inchText,
                std::string_view milText)
{
    // Stored one after another: if reading a later text throws, the earlier members already hold
    // their new values.
    lengths.MmValue = RealFromText(mmText).value.ToDouble();
    lengths.InchValue = RealFromText(inchText).value.ToDouble();
    lengths.MilValue = RealFromText(milText).value.ToDouble();
}

void MmToInch(StoredLengths& lengths) { lengths.InchValue = (Widen(lengths.MmValue) / MmPerInch).ToDouble(); }

void MmToMil(StoredLengths& lengths)
{
    // Starts again from MmValue, since InchValue has already been rounded to double and would
    // bring that error along.
    lengths.MilValue = ((Widen(lengths.MmValue) / MmPerInch) * MilsPerInch).ToDouble();
}

void InchToMm(StoredLengths& lengths) { lengths.MmValue = (MmPerInch * Widen(lengths.InchValue)).ToDouble(); }

void InchToMil(StoredLengths& lengths) { lengths.MilValue = (Widen(lengths.InchValue) * MilsPerInch).ToDouble(); }

void MilToMm(StoredLengths& lengths)
{
    // Multiplies before dividing, whereas MmToMil divides first; swapping the steps can change the
    // last bits.
    lengths.MmValue = ((MmPerInch * Widen(lengths.MilValue)) / MilsPerInch).ToDouble();
}

void MilToInch(StoredLengths& lengths) { lengths.InchValue = (Widen(lengths.MilValue) / MilsPerInch).ToDouble(); }

std::array<FieldText, 2> UpdateFromField(StoredLengths& lengths, LengthUnit source, std::string_view mmText,
                                         std::string_view inchText, std::string_view milText, bool precise)
{
    ReadFields(lengths, mmText, inchText, milText);
    // The results come in the order mm, inch, mil with the source left out. These defaults fit a
    // mm source: 25.4 gives 1.0000, then 1000.
    LengthUnit first = LengthUnit::luInch;
    LengthUnit second = LengthUnit::luMil;
    switch (source) {
    case LengthUnit::luMm:
        MmToInch(lengths);
        MmToMil(lengths);
        break;
    case LengthUnit::luInch:
        InchToMm(lengths);
        InchToMil(lengths);
        first = LengthUnit::luMm;
        break;
    case LengthUnit::luMil:
        MilToMm(lengths);
        MilToInch(lengths);
        first = LengthUnit::luMm;
        second = LengthUnit::luInch;
        break;
    }
    return {FormText(lengths, first, precise), FormText(lengths, second, precise)};
}

} // namespace vantrel
