#pragma once
// The arithmetic of the length, area, mass and speed pages, in the order the window relies on.
//
// A factor is fetched through a FactorSource at the very step that uses it, so the window's
// lookups (which read a list and may show the "choose a unit" box, then yield 0) happen in
// the program's order: the first list's factor is looked up and multiplied in before the
// second is looked up. Every step is done in extended precision and rounded to double.
//
//   ConvertLength("1", ',', inch, cm)  == 2.54          (inch() == 0.0254, cm() == 0.01)
//   ConvertLength("", ',', a, b)       == std::nullopt  (nothing parsed, no lookup made)
//   ConvertLength("5", ',', metre, noUnit) throws EZeroDivide  (noUnit() reports, yields 0)
//   ConvertLength("0", ',', metre, noUnit) throws EInvalidOp
//   ConvertLength("5", ',', noUnit, metre) == 0.0

#include <functional>
#include <optional>
#include <string_view>

#include "core/units.h"

namespace tarvola {

// Yields one list's factor when the arithmetic reaches it.
using FactorSource = std::function<double()>;
// Shows the "choose a unit" box and returns when the user closed it.
using NoUnitReport = std::function<void()>;

// The lookup: the entry's factor, or, when the index has none, report() and then 0.
double UnitFactorOf(int index, UnitTable table, const NoUnitReport& report);

// v = text rounded to double; r = v * first / second. nullopt for an empty text.
std::optional<double> ConvertLength(std::string_view text, char decimalSeparator,
                                    const FactorSource& first, const FactorSource& second);
// Mass uses the same steps as length.
inline std::optional<double> ConvertMass(std::string_view text, char decimalSeparator,
                                         const FactorSource& first, const FactorSource& second) {
  return ConvertLength(text, decimalSeparator, first, second);
}
// The sources yield the sides of squares; each is squared before use:
// r = (v * side1^2) / side2^2, the first side looked up, squared and multiplied in first.
std::optional<double> ConvertArea(std::string_view text, char decimalSeparator,
                                  const FactorSource& firstSide, const FactorSource& secondSide);
// r = ((v * distance1) / time1 / distance2) * time2, each factor looked up just before use.
std::optional<double> ConvertSpeed(std::string_view text, char decimalSeparator,
                                   const FactorSource& firstDistance, const FactorSource& firstTime,
                                   const FactorSource& secondDistance,
                                   const FactorSource& secondTime);

// The same steps on a value already read and rounded to double, for the callers and tests
// that hold the number rather than its text. These never parse, so they link without the
// number text.
double ConvertLengthValue(double v, const FactorSource& first, const FactorSource& second);
double ConvertAreaValue(double v, const FactorSource& firstSide, const FactorSource& secondSide);
double ConvertSpeedValue(double v, const FactorSource& firstDistance, const FactorSource& firstTime,
                         const FactorSource& secondDistance, const FactorSource& secondTime);

}  // namespace tarvola
