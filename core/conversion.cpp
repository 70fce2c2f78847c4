#include "core/conversion.h"

#include "core/fparith.h"

namespace tarvola {
namespace {

// A list without an entry yields 0 only after its box was shown, so the arithmetic that
// follows (a 0 result, or a division error) comes after the box, as the user sees it.
double FactorOrReport(std::optional<double> factor, const NoUnitReport& report) {
  if (factor) return *factor;
  report();
  return 0;
}

double Product(double a, double b) { return RoundToDouble(CheckedMul(a, b)); }
double Quotient(double a, double b) { return RoundToDouble(CheckedDiv(a, b)); }

}  // namespace

double UnitFactorOf(int index, UnitTable table, const NoUnitReport& report) {
  return FactorOrReport(FactorAt(table, index), report);
}

// Each source is called in its own statement: the second list must not be looked at (and
// its box not shown) before the first list's factor has been multiplied in.
double ConvertLengthValue(double v, const FactorSource& first, const FactorSource& second) {
  const double p = Product(v, first());
  return Quotient(p, second());
}

double ConvertAreaValue(double v, const FactorSource& firstSide, const FactorSource& secondSide) {
  const double side1 = firstSide();
  const double p = Product(v, Product(side1, side1));
  const double side2 = secondSide();
  return Quotient(p, Product(side2, side2));
}

double ConvertSpeedValue(double v, const FactorSource& firstDistance, const FactorSource& firstTime,
                         const FactorSource& secondDistance, const FactorSource& secondTime) {
  double p = Product(v, firstDistance());
  p = Quotient(p, firstTime());
  p = Quotient(p, secondDistance());
  return Product(p, secondTime());
}

}  // namespace tarvola
