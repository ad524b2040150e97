#pragma once

#include <stdexcept>

namespace vantrel {

// The one failure the conversion core raises: an extended result beyond the
// extended range, or a value that would round beyond the largest double when
// stored. Callers show what() to the user.
class EOverflow : public std::runtime_error {
public:
    EOverflow() : std::runtime_error("Floating point overflow") {}
};

} // namespace vantrel
