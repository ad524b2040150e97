#pragma once

// The core's extended real: the 80-bit extended format with a 64-bit
// significand, rounding to nearest with ties to even, overflow raised as
// EOverflow. The software model is the arithmetic on every platform; the
// algorithms use only this name. The differential tests build the core once
// more with VANTREL_X87_REFERENCE on the x87 unit, as the reference the
// software model is checked against.

#if defined(VANTREL_X87_REFERENCE)
#include "extended_hard.h"
namespace vantrel { using Extended = HardExtended; }
#else
#include "extended_soft.h"
namespace vantrel { using Extended = SoftExtended; }
#endif
