#include "core/errors.h"

namespace tarvola {

namespace {

// The user's text between the quotes, as a first-strong isolate: whatever directional marks
// or right-to-left letters it holds, they cannot reorder the sentence around it.
EConvertError NotAValue(std::string_view text, std::string_view what) {
  std::string message = "'";
  message.append(kIsolateStart).append(text).append(kIsolateEnd).append("' ").append(what);
  return EConvertError(std::move(message));
}

}  // namespace

EConvertError NotAFloat(std::string_view text) {
  return NotAValue(text, "is not a valid floating point value");
}

EConvertError NotAnInteger(std::string_view text) {
  return NotAValue(text, "is not a valid integer value");
}

std::string ReportText(std::string_view message) {
  std::string text(message);
  // Compared as a byte: the last byte of any multi-byte UTF-8 character is above ".", as the
  // letters of the program's own code page are.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tarvola
