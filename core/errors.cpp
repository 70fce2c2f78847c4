#include "core/errors.h"

namespace tarvola {

namespace {

// The next code point of UTF-8 text, or a byte that starts none (taken as itself).
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || at + static_cast<std::size_t>(length) > text.size()) return byte(at++);
  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
  at += static_cast<std::size_t>(length);
  return c;
}

// A right-to-left letter or digit, or a directional control: the blocks of the scripts
// written from the right (a few neutral characters among them do no harm, they are only
// isolated too).
bool CanReorder(char32_t c) {
  const struct {
    char32_t first, last;
  } ranges[] = {
      {0x0590, 0x08FF}, {0x200E, 0x200F}, {0x202A, 0x202E},   {0x2066, 0x2069},
      {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
  };
  for (const auto& r : ranges)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

bool HoldsDirectionalText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();)
    if (CanReorder(NextCodePoint(text, at))) return true;
  return false;
}

// The user's text between the quotes. Where it holds right-to-left letters or directional
// marks, it goes in as a first-strong isolate, so that they cannot reorder the sentence
// around it; any other text goes in as it is, and the message reads as the user typed it.
EConvertError NotAValue(std::string_view text, std::string_view what) {
  std::string message = "'";
  if (HoldsDirectionalText(text)) {
    message.append(kIsolateStart).append(text).append(kIsolateEnd);
  } else {
    message.append(text);
  }
  message.append("' ").append(what);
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
