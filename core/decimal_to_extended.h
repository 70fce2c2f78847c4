#pragma once
// The nearest extended value (64-bit significand, ties to even) to a decimal number given as
// a string of significant digits and a power of ten, with a single rounding:
//
//   DecimalToExtended("125", -1)      == 12.5L
//   DecimalToExtended("1", 400)       == 1e400L            (beyond double, inside extended)
//   DecimalToExtended("1", 4933)      == +infinity          (beyond the extended range)
//   DecimalToExtended("1", -4952)     == 0.0L               (below half the least subnormal)
//
// The digits need not fit any machine type: a text of thousands of digits is rounded as the
// exact number it denotes (glibc's strtold_l does that rounding beyond the exact cases). Every
// halfway point between two extended values has fewer than 11600 significant digits, so digits
// beyond that only matter by being non-zero; the caller may cut them and put a single "1" in their
// place (see kSignificantDigitsKept).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/fparith.h"

namespace tarvola {

// How many leading significant digits decide the rounding; a longer text may be cut to these
// followed by one "1" (standing for "something non-zero follows"), and its exponent raised
// by the number of digits cut, without changing the result.
inline constexpr std::size_t kSignificantDigitsKept = 11600;

// digits: decimal digit characters, the first non-zero (or empty for zero); the value is
// digits × 10^exponent, always non-negative. Returns +infinity when that value rounds beyond
// the largest extended value.
Extended DecimalToExtended(std::string_view digits, std::int64_t exponent);

}  // namespace tarvola
