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

// The empty text's nullopt, or the value's conversion.
template <typename Convert>
std::optional<double> FromText(std::string_view text, char decimalSeparator, Convert convert) {
  const auto v = ReadInput(text, decimalSeparator);
  if (!v) return std::nullopt;
  return convert(*v);
}

}  // namespace

std::optional<double> ConvertLength(std::string_view text, char decimalSeparator,
                                    const FactorSource& first, const FactorSource& second) {
  return FromText(text, decimalSeparator,
                  [&](double v) { return ConvertLengthValue(v, first, second); });
}

std::optional<double> ConvertArea(std::string_view text, char decimalSeparator,
                                  const FactorSource& firstSide, const FactorSource& secondSide) {
  return FromText(text, decimalSeparator,
                  [&](double v) { return ConvertAreaValue(v, firstSide, secondSide); });
}

std::optional<double> ConvertSpeed(std::string_view text, char decimalSeparator,
                                   const FactorSource& firstDistance, const FactorSource& firstTime,
                                   const FactorSource& secondDistance,
                                   const FactorSource& secondTime) {
  return FromText(text, decimalSeparator, [&](double v) {
    return ConvertSpeedValue(v, firstDistance, firstTime, secondDistance, secondTime);
  });
}

}  // namespace tarvola
