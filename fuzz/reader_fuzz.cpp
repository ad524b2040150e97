// The number reader on any bytes. It must never crash, its status must be
// the one the grammar gives, a rejected text must read as its longest
// accepted prefix (or +0), the sign must be the text's, and wherever the
// reader's rounding steps fix the value exactly (no digit, a scale beyond
// the tables, or one rounding in all) the value must be that one.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "property_check.h"
#include "read_outcome.h"
#include "read_value.h"

using namespace vantrel;
using namespace vantrel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const GrammarVerdict verdict = CheckGrammar(text);
    const ReadOutcome outcome = ReadText(text);
    const auto context = [&] { return Quoted(text) + " -> " + Describe(outcome); };

    if (!outcome.overflow)
        VANTREL_REQUIRE(outcome.result.status == verdict.status,
                        context() + ", the grammar says " + std::to_string(verdict.status));

    if (!verdict.hasAcceptedPrefix) {
        VANTREL_REQUIRE(!outcome.overflow && HasBits(outcome.result.value, {}), context() + ", expected +0");
        return 0;
    }
    if (verdict.status != 0) {
        const ReadOutcome prefix = ReadText(text.substr(0, verdict.acceptedLength));
        VANTREL_REQUIRE(prefix.overflow || prefix.result.status == 0, context());
        VANTREL_REQUIRE(SameValue(outcome, prefix),
                        context() + ", its longest accepted prefix gives " + Describe(prefix));
    }
    if (!outcome.overflow)
        VANTREL_REQUIRE(outcome.result.value.IsNegative() == verdict.number.negative, context());
    if (const auto expected = GuaranteedValue(verdict.number))
        VANTREL_REQUIRE(Matches(outcome, *expected), context() + ", expected " + Describe(*expected));
    return 0;
}
