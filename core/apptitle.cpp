#include "core/apptitle.h"

namespace tarvola {

namespace {

// Appends the code point c, lowered when it is an ASCII or Cyrillic capital, as UTF-8.
void AppendLowered(std::string& out, char32_t c) {
  if (c >= U'A' && c <= U'Z')
    c += U'a' - U'A';
  else if (c >= U'\u0410' && c <= U'\u042F')
    c += 0x20;  // А..Я
  else if (c >= U'\u0400' && c <= U'\u040F')
    c += 0x50;  // Ѐ..Џ, Ё among them
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {  // only two-byte sequences are ever lowered here
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string ApplicationTitleFor(std::string_view fileName) {
  const std::string_view stem = fileName.substr(0, fileName.find('.'));
  std::string title;
  title.reserve(stem.size());
  bool first = true;
  for (std::size_t i = 0; i < stem.size();) {
    const auto lead = static_cast<unsigned char>(stem[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    if (i + length > stem.size()) length = stem.size() - i;
    if (!first && (length == 1 || length == 2)) {
      const char32_t c =
          length == 1 ? lead
                      : ((lead & 0x1F) << 6) | (static_cast<unsigned char>(stem[i + 1]) & 0x3F);
      AppendLowered(title, c);
    } else {
      title.append(stem.substr(i, length));
    }
    first = false;
    i += length;
  }
  return title;
}

}  // namespace tarvola
