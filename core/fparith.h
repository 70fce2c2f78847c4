#pragma once
// Extended-precision arithmetic with the program's floating-point errors.
//
// Arithmetic is carried out in extended precision (on x86-64 g++, long double is the x87
// format: 64-bit significand, round to nearest, ties to even) and rounded to double (or to
// single precision on the proportion page) at the points each calculation names. Invalid
// operation, division by zero and overflow are errors; underflow passes silently:
//   RoundToDouble(1e400L)        throws EOverflow
//   RoundToDouble(1e-400L)       == 0.0, no error
//   CheckedDiv(5, 0)             throws EZeroDivide
//   CheckedDiv(0, 0)             throws EInvalidOp
// The errors are detected from the values, never from the fenv flags, which the optimiser
// is free to move across the arithmetic.

#include <cmath>

#include "core/errors.h"

namespace tarvola {

using Extended = long double;

static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64,
              "extended precision must be the x87 format with a 64-bit significand");

// Rounds to the nearest double (ties to even); a result beyond the double range raises
// EOverflow, a NaN raises EInvalidOp.
inline double RoundToDouble(Extended x) {
  if (std::isnan(x)) throw EInvalidOp();
  const double d = static_cast<double>(x);
  if (!std::isfinite(d)) throw EOverflow();
  return d;
}

// Rounds to the nearest single-precision value; beyond the single range raises EOverflow.
inline float RoundToSingle(Extended x) {
  if (std::isnan(x)) throw EInvalidOp();
  const float f = static_cast<float>(x);
  if (!std::isfinite(f)) throw EOverflow();
  return f;
}

inline Extended CheckedResult(Extended r) {
  if (std::isnan(r)) throw EInvalidOp();
  if (!std::isfinite(r)) throw EOverflow();
  return r;
}

inline Extended CheckedMul(Extended a, Extended b) { return CheckedResult(a * b); }
inline Extended CheckedAdd(Extended a, Extended b) { return CheckedResult(a + b); }
inline Extended CheckedSub(Extended a, Extended b) { return CheckedResult(a - b); }

// Division: a zero divisor raises EZeroDivide for a non-zero dividend and EInvalidOp for a
// zero one, before any division is attempted.
inline Extended CheckedDiv(Extended a, Extended b) {
  if (b == 0) {
    if (a == 0) throw EInvalidOp();
    throw EZeroDivide();
  }
  return CheckedResult(a / b);
}

}  // namespace tarvola
