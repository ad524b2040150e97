// Sequences of updates on any texts, units and flags, from any stored
// values. An update either succeeds, with the two other units as targets in
// their writing order, texts of at most 255 characters that are the writer's
// texts of the stored values, and stored values that depend on the texts and
// the source unit alone; or it raises EOverflow exactly at its point (the
// first text whose value leaves the double range, or the first step whose
// input lies at or beyond that step's limit), with the stored values
// complete up to that point and untouched from it on.
//
// Input (FuzzedDataProvider): the three starting stored values, then per
// update the source unit, the precise flag and the three texts.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "conversion.h"
#include "fuzz_describe.h"
#include "overflow.h"
#include "property_check.h"
#include "read_outcome.h"

using namespace vantrel;
using namespace vantrel::fuzz;

namespace {

constexpr std::size_t MaxUpdates = 8;
constexpr std::size_t MaxTextLength = 6000;

// The smallest magnitudes at which each failing step fails.
constexpr double MmToMilLimit = 4.566140562550282e306;
constexpr double InchToMmLimit = 7.077532027016992e306;
constexpr double InchToMilLimit = 1.797693134862316e305;

struct Texts {
    std::string mm, inch, mil;
};

struct StoredRead {
    bool overflow = false;
    double value = 0.0;
};

StoredRead ReadStored(const std::string& text)
{
    const ReadOutcome read = ReadText(text);
    if (!read.overflow) {
        try {
            return {false, read.result.value.ToDouble()};
        } catch (const EOverflow&) {
        }
    }
    return {true, 0.0};
}

bool Fails(double stored, double limit) { return std::isfinite(stored) && std::fabs(stored) >= limit; }

// Where the update must fail and what it must leave then; on success only
// the fact.
struct Expectation {
    bool fails = true;
    StoredLengths stored;
};

Expectation Expect(const StoredLengths& before, LengthUnit source, const Texts& t)
{
    Expectation e{true, before};
    const StoredRead mm = ReadStored(t.mm);
    if (mm.overflow)
        return e;
    e.stored.MmValue = mm.value;
    const StoredRead inch = ReadStored(t.inch);
    if (inch.overflow)
        return e;
    e.stored.InchValue = inch.value;
    const StoredRead mil = ReadStored(t.mil);
    if (mil.overflow)
        return e;
    e.stored.MilValue = mil.value;

    switch (source) {
    case LengthUnit::luMm:
        if (Fails(e.stored.MmValue, MmToMilLimit)) {
            MmToInch(e.stored);
            return e;
        }
        break;
    case LengthUnit::luInch:
        if (Fails(e.stored.InchValue, InchToMmLimit))
            return e;
        if (Fails(e.stored.InchValue, InchToMilLimit)) {
            InchToMm(e.stored);
            return e;
        }
        break;
    case LengthUnit::luMil:
        break;
    }
    e.fails = false;
    return e;
}

std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

bool SameStored(const StoredLengths& a, const StoredLengths& b)
{
    return Bits(a.MmValue) == Bits(b.MmValue) && Bits(a.InchValue) == Bits(b.InchValue) &&
           Bits(a.MilValue) == Bits(b.MilValue);
}

std::string Describe(const StoredLengths& s)
{
    return probe::FormatDouble(s.MmValue) + ' ' + probe::FormatDouble(s.InchValue) + ' ' +
           probe::FormatDouble(s.MilValue);
}

struct Targets {
    LengthUnit first, second;
};

Targets TargetsOf(LengthUnit source)
{
    switch (source) {
    case LengthUnit::luMm: return {LengthUnit::luInch, LengthUnit::luMil};
    case LengthUnit::luInch: return {LengthUnit::luMm, LengthUnit::luMil};
    case LengthUnit::luMil: return {LengthUnit::luMm, LengthUnit::luInch};
    }
    return {};
}

NumberText WrittenText(double stored, LengthUnit unit, bool precise)
{
    const int decimals = unit == LengthUnit::luMm ? 3 : unit == LengthUnit::luInch ? 4 : 0;
    return precise ? RealToText(Extended::FromDouble(stored), 23, -1)
                   : RealToText(Extended::FromDouble(stored), 12, decimals);
}

void CheckUpdate(StoredLengths& lengths, LengthUnit source, bool precise, const Texts& t)
{
    const StoredLengths before = lengths;
    const Expectation expected = Expect(before, source, t);
    const auto context = [&] {
        return "source " + std::to_string(static_cast<int>(source)) + " precise " + std::to_string(precise) +
               " texts " + Quoted(t.mm) + ' ' + Quoted(t.inch) + ' ' + Quoted(t.mil) + " from " + Describe(before) +
               " -> " + Describe(lengths);
    };

    std::array<FieldText, 2> fields;
    try {
        fields = UpdateFromField(lengths, source, t.mm, t.inch, t.mil, precise);
    } catch (const EOverflow&) {
        VANTREL_REQUIRE(expected.fails, context() + ", failed where it must not");
        VANTREL_REQUIRE(SameStored(lengths, expected.stored), context() + ", expected " + Describe(expected.stored));
        return;
    }
    VANTREL_REQUIRE(!expected.fails, context() + ", succeeded where it must fail");

    const Targets targets = TargetsOf(source);
    VANTREL_REQUIRE(fields[0].unit == targets.first && fields[1].unit == targets.second, context());
    const StoredRead sourceRead = ReadStored(source == LengthUnit::luMm     ? t.mm
                                             : source == LengthUnit::luInch ? t.inch
                                                                            : t.mil);
    VANTREL_REQUIRE(Bits(StoredValueOf(lengths, source)) == Bits(sourceRead.value), context());
    for (const FieldText& field : fields) {
        VANTREL_REQUIRE(field.text.Size() <= NumberText::Capacity, context());
        VANTREL_REQUIRE(field.text.View() == WrittenText(StoredValueOf(lengths, field.unit), field.unit, precise).View(),
                        context() + ", text " + Quoted(field.text.View()));
    }

    // The same update from the start state gives the same values and texts.
    StoredLengths fresh;
    const auto again = UpdateFromField(fresh, source, t.mm, t.inch, t.mil, precise);
    VANTREL_REQUIRE(SameStored(fresh, lengths), context() + ", from the start state " + Describe(fresh));
    VANTREL_REQUIRE(again[0].text.View() == fields[0].text.View() && again[1].text.View() == fields[1].text.View(),
                    context());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    StoredLengths lengths{std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>()),
                          std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>()),
                          std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>())};
    for (std::size_t i = 0; i < MaxUpdates && input.remaining_bytes() > 0; ++i) {
        const auto source = static_cast<LengthUnit>(input.ConsumeIntegralInRange<int>(0, 2));
        const bool precise = input.ConsumeBool();
        Texts texts;
        texts.mm = input.ConsumeRandomLengthString(MaxTextLength);
        texts.inch = input.ConsumeRandomLengthString(MaxTextLength);
        texts.mil = input.ConsumeRandomLengthString(MaxTextLength);
        CheckUpdate(lengths, source, precise, texts);
    }
    return 0;
}
