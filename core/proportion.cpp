/*
 * Computes proportions in extended precision from single-precision terms.
 */
#include "core/proportion.h"

namespace tarvola {

float ProportionTerm(Extended parsed) { return RoundToSingle(parsed); }

float ProportionOf(float p1, float p2, float p3) {
  // The product is exact: 24 + 24 bits fit in 64.
  return RoundToSingle(CheckedDiv(CheckedMul(p1, p2), p3));
}

}  // namespace tarvola
