#pragma once

// The core's extended real: the 80-bit extended format with a 64-bit
// significand, rounding to nearest with ties to even, overflow raised as
// EOverflow. Where long double is that format the hardware does the work;
// elsewhere (or when VANTREL_SOFT_EXTENDED is set) a software model stands in.
// The algorithms use only this name.

#include <cfloat>

#if !defined(VANTREL_SOFT_EXTENDED) && !(LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__)))
#define VANTREL_SOFT_EXTENDED 1
#endif

#if defined(VANTREL_SOFT_EXTENDED)
#include "extended_soft.h"
namespace vantrel { using Extended = SoftExtended; }
#else
#include "extended_hard.h"
namespace vantrel { using Extended = HardExtended; }
#endif
