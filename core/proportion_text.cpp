// The proportion page's reading of its fields, kept apart from the arithmetic so that the
// arithmetic links without the number text.
#include "core/numtext.h"
#include "core/proportion.h"

namespace tarvola {

std::optional<float> Proportion(std::string_view p1, std::string_view p2, std::string_view p3,
                                char decimalSeparator) {
  if (p1.empty()) return std::nullopt;
  const float a = ProportionTerm(StrToFloat(p1, decimalSeparator));
  if (p2.empty()) return std::nullopt;
  const float b = ProportionTerm(StrToFloat(p2, decimalSeparator));
  if (p3.empty()) return std::nullopt;
  const float c = ProportionTerm(StrToFloat(p3, decimalSeparator));
  return ProportionOf(a, b, c);
}

}  // namespace tarvola
