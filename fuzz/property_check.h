#pragma once

// Properties the fuzz targets check on every input. A violation prints the
// property and some context and aborts, so that libFuzzer keeps the input as
// a crash file to replay.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vantrel::fuzz {

[[noreturn]] inline void PropertyViolated(const char* property, const char* file, int line, const std::string& context)
{
    std::fprintf(stderr, "%s:%d: property violated: %s\n  %s\n", file, line, property, context.c_str());
    std::abort();
}

} // namespace vantrel::fuzz

// context is an expression yielding a std::string; it is evaluated only when
// the property fails.
#define VANTREL_REQUIRE(property, context)                                                        \
    do {                                                                                          \
        if (!(property))                                                                          \
            ::vantrel::fuzz::PropertyViolated(#property, __FILE__, __LINE__, (context));          \
    } while (false)
