// The angle page's reading and writing of field text, kept apart from the arithmetic so that
// the arithmetic links without the number text.
#include "core/angles.h"
#include "core/numtext.h"

namespace tarvola {

double AngleFieldValue(std::string_view text, char decimalSeparator) {
  if (text.empty()) return 0;
  return RoundToDouble(StrToFloat(text, decimalSeparator));
}

std::string DmsText(const Dms& angle, std::string_view roundFormat, char decimalSeparator) {
  std::string text = FloatToStr(angle.degrees, decimalSeparator);
  text += "° ";
  text += FloatToStr(angle.minutes, decimalSeparator);
  text += "' ";
  text += FormatFloat(roundFormat, angle.seconds, decimalSeparator);
  text += "\" ";
  return text;
}

}  // namespace tarvola
