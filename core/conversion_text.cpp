// The conversion pages' entry points from the input field's text. Kept apart from the
// arithmetic so that the arithmetic links without the number text.
#include "core/conversion.h"
#include "core/fparith.h"
#include "core/numtext.h"

namespace tarvola {
namespace {

// An empty field is never parsed, so it shows no error and looks at no list.
std::optional<double> ReadInput(std::string_view text, char decimalSeparator) {
  if (text.empty()) return std::nullopt;
  return RoundToDouble(StrToFloat(text, decimalSeparator));
}

}  // namespace

std::optional<double> ConvertLength(std::string_view text, char decimalSeparator,
                                    const FactorSource& first, const FactorSource& second) {
  const auto v = ReadInput(text, decimalSeparator);
  if (!v) return std::nullopt;
  return ConvertLengthValue(*v, first, second);
}

std::optional<double> ConvertMass(std::string_view text, char decimalSeparator,
                                  const FactorSource& first, const FactorSource& second) {
  const auto v = ReadInput(text, decimalSeparator);
  if (!v) return std::nullopt;
  return ConvertMassValue(*v, first, second);
}

std::optional<double> ConvertArea(std::string_view text, char decimalSeparator,
                                  const FactorSource& firstSide, const FactorSource& secondSide) {
  const auto v = ReadInput(text, decimalSeparator);
  if (!v) return std::nullopt;
  return ConvertAreaValue(*v, firstSide, secondSide);
}

std::optional<double> ConvertSpeed(std::string_view text, char decimalSeparator,
                                   const FactorSource& firstDistance, const FactorSource& firstTime,
                                   const FactorSource& secondDistance,
                                   const FactorSource& secondTime) {
  const auto v = ReadInput(text, decimalSeparator);
  if (!v) return std::nullopt;
  return ConvertSpeedValue(*v, firstDistance, firstTime, secondDistance, secondTime);
}

}  // namespace tarvola
