#include "core/errors.h"

namespace tarvola {

EConvertError NotAFloat(std::string_view text) {
  std::string message = "'";
  message.append(text).append("' is not a valid floating point value");
  return EConvertError(std::move(message));
}

EConvertError NotAnInteger(std::string_view text) {
  std::string message = "'";
  message.append(text).append("' is not a valid integer value");
  return EConvertError(std::move(message));
}

std::string ReportText(std::string_view message) {
  std::string text(message);
  // Compared as a byte: the last byte of any multi-byte UTF-8 character is above ".", as the
  // letters of the program's own code page are.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tarvola
