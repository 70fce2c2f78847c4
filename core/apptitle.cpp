// Lowering goes through the system's own case mapping, Unicode's simple lower-case mapping for
// every letter, with no table of our own to keep up to date: glibc's towlower_l in its built-in
// C.UTF-8 locale, on Windows CharLowerBuffW (which maps by the same tables whatever the user's
// language), but for the two blocks of non-letters that the mapping covers too.
#include "core/apptitle.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <locale.h>
#include <wctype.h>
#endif

#include <cstdint>

namespace tarvola {

namespace {

// The only characters with a lower-case mapping that are not letters: the Roman numerals
// (Ⅻ, a number) and the circled letters (Ⓐ, symbols). They keep their form.
bool IsCasedNonLetter(char32_t c) {
  return (c >= 0x2160 && c <= 0x216F) || (c >= 0x24B6 && c <= 0x24CF);
}

#ifdef _WIN32

char32_t SystemLowered(char32_t c) {
  wchar_t units[2];
  DWORD count = 1;
  if (c < 0x10000) {
    units[0] = static_cast<wchar_t>(c);
  } else {
    units[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    count = 2;
  }
  if (CharLowerBuffW(units, count) != count) return c;
  if (count == 1) return units[0];
  return 0x10000 + ((static_cast<char32_t>(units[0]) - 0xD800) << 10) +
         (static_cast<char32_t>(units[1]) - 0xDC00);
}

#else

// The locale whose case mapping is Unicode's; null if the C library has none, and then
// only ASCII letters are lowered.
locale_t UnicodeCaseLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

char32_t SystemLowered(char32_t c) {
  if (const locale_t locale = UnicodeCaseLocale())
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
  return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

#endif

char32_t Lowered(char32_t c) { return IsCasedNonLetter(c) ? c : SystemLowered(c); }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point of the well-formed UTF-8 sequence at text[i] and its length; a length of 0
// for a byte that starts none (it is kept as it is).
struct Decoded {
  char32_t c;
  std::size_t length;
};

Decoded DecodeAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[i + k]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return {0, 0};
  }
  if (i + length > text.size()) return {0, 0};
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (byte(k) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
  return {c, length};
}

}  // namespace

std::string ApplicationTitleFor(std::string_view fileName) {
  const std::string_view stem = fileName.substr(0, fileName.find('.'));
  std::string title;
  title.reserve(stem.size());
  for (std::size_t i = 0; i < stem.size();) {
    const Decoded d = DecodeAt(stem, i);
    if (d.length == 0) {
      title += stem[i++];
      continue;
    }
    if (i == 0)
      title.append(stem.substr(0, d.length));
    else
      AppendUtf8(title, Lowered(d.c));
    i += d.length;
  }
  return title;
}

}  // namespace tarvola
