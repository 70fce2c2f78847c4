// Hand-written: no INI library keeps the profile rules and every other line's bytes as they are.
#include "settings/profile_text.h"

#include <cstddef>
#include <utility>

namespace tarvola {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the same characters, so its position in the text is kept and it lives
// only as long as they do.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Bytes outside A to Z pass unchanged whatever the locale, so non-ASCII letters in UTF-8 match
// only when their bytes are equal.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// One line of the text: [begin, end) is its content without the line end, next is where the
// following line starts (the text's size for the last line); ended tells whether a line feed
// closes it.
struct Line {
  std::size_t begin;
  std::size_t end;
  std::size_t next;
  bool ended;
};

enum class LineKind { Blank, Comment, Section, Key, Other };

struct Parsed {
  LineKind kind;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed
};

// The order of the tests decides the kind: ";a=1" is a comment and "[a=b]" a section named "a=b"
// because both are settled before "=" is looked for. The views returned point into content.
Parsed ParseLine(std::string_view content) {
  std::string_view s = Trim(content);
  if (s.empty()) return {LineKind::Blank, {}, {}};
  if (s.front() == ';') return {LineKind::Comment, {}, {}};
  if (s.front() == '[') {
    std::size_t close = s.find(']');
    if (close == std::string_view::npos) return {LineKind::Other, {}, {}};
    // For "[ Form ]x" close is 7, so the six characters from index 1 are " Form ", trimmed to
    // "Form".
    return {LineKind::Section, Trim(s.substr(1, close - 1)), {}};
  }
  std::size_t eq = s.find('=');
  if (eq == std::string_view::npos) return {LineKind::Other, {}, {}};
  std::string_view key = Trim(s.substr(0, eq));
  if (key.empty()) return {LineKind::Other, {}, {}};
  // Only the first "=" divides the line: "a=b=c" gives the key "a" and the value "b=c".
  return {LineKind::Key, key, Trim(s.substr(eq + 1))};
}

// Walks the lines of a text, the byte-order mark skipped.
class LineReader {
 public:
  // The mark is skipped by moving pos_, not by shortening text_, so every Line offset still counts
  // from the start of the whole text and SetProfileValue can cut the text at it.
  explicit LineReader(std::string_view text) : text_(text) {
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
  }
  // Each line moves pos_ forward by at least one byte, so the walk ends. A text that ends with a
  // line end yields no extra empty line after it.
  bool Next(Line& line) {
    if (pos_ >= text_.size()) return false;
    const std::size_t stop = text_.find_first_of("\r\n", pos_);
    if (stop == std::string_view::npos) {
      line = {pos_, text_.size(), text_.size(), false};
    } else {
      // In "a\r\r\nb" stop is 1 and afterCrs is 3, the LF, so next is 4. In "a\r\rb" index 3 holds
      // "b", so the line ends at the first CR, next is 2, and the second CR closes an empty line.
      const std::size_t afterCrs = text_.find_first_not_of('\r', stop);
      if (afterCrs != std::string_view::npos && text_[afterCrs] == '\n')
        line = {pos_, stop, afterCrs + 1, true};  // CR LF, LF, or CRs before the LF
      else
        line = {pos_, stop, stop + 1, true};  // a CR alone ends a line too
    }
    pos_ = line.next;
    return true;
  }
  std::string_view Content(const Line& line) const {
    return text_.substr(line.begin, line.end - line.begin);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Where a key stands in the first section of its name, and where a new one would go.
struct Place {
  bool sectionFound = false;
  bool keyFound = false;
  Line keyLine{};
  std::string_view keyName;  // the file's spelling
  std::string_view value;
  Line lastContentLine{};  // the last non-blank line of the section, its header included
};

// One pass serves both reading and writing. It goes on after the key is found, up to the next
// section header or the end; keyLine, keyName and value mean something only when keyFound is set,
// lastContentLine only when sectionFound is.
Place Locate(std::string_view text, std::string_view section, std::string_view key) {
  Place place;
  LineReader reader(text);
  Line line;
  bool inSection = false;
  while (reader.Next(line)) {
    Parsed parsed = ParseLine(reader.Content(line));
    if (parsed.kind == LineKind::Section) {
      if (inSection) break;  // the first section of the name ends here
      if (SameProfileName(parsed.name, section)) {
        inSection = true;
        place.sectionFound = true;
        // Counting the header as content gives a section without keys a place for its first one,
        // directly below the header.
        place.lastContentLine = line;
      }
      continue;
    }
    if (!inSection) continue;
    if (parsed.kind != LineKind::Blank) place.lastContentLine = line;
    if (parsed.kind == LineKind::Key && !place.keyFound && SameProfileName(parsed.name, key)) {
      place.keyFound = true;
      place.keyLine = line;
      place.keyName = parsed.name;
      place.value = parsed.value;
    }
  }
  return place;
}

std::string_view FirstLine(std::string_view value) {
  return value.substr(0, value.find_first_of("\r\n"));
}

}  // namespace

ProfileText DecodeProfileFile(std::string bytes) {
  ProfileEncoding encoding = ProfileEncoding::Bytes;
  if (bytes.starts_with("\xFF\xFE")) encoding = ProfileEncoding::Utf16LE;
  if (bytes.starts_with("\xFE\xFF")) encoding = ProfileEncoding::Utf16BE;
  if (encoding == ProfileEncoding::Bytes) return {std::move(bytes), encoding};
  const bool little = encoding == ProfileEncoding::Utf16LE;
  // Reads the two bytes at i and i + 1, so the caller has to check that i + 1 is inside the text.
  auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]),
               b = static_cast<unsigned char>(bytes[i + 1]);
    return little ? static_cast<char32_t>(a | (b << 8)) : static_cast<char32_t>((a << 8) | b);
  };
  std::string text;
  text.reserve(bytes.size());
  // The bound i + 1 keeps unit from reading past the end when the number of bytes is odd.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {  // the byte-order mark becomes UTF-8's
    char32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) < 0xE000) {
      // The units D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of i
      // then skips the second unit, which would otherwise be read again as half of a pair.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;  // half of a pair: no character
    }
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      // The high bits go into the lead byte and six bits into each following one: 0xE9 becomes C3
      // A9.
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (c >> 18));
      text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return {std::move(text), encoding};
}

std::string EncodeProfileFile(std::string_view text, ProfileEncoding encoding) {
  if (encoding == ProfileEncoding::Bytes) return std::string(text);
  const bool little = encoding == ProfileEncoding::Utf16LE;
  std::string bytes;
  bytes.reserve(text.size() * 2);
  // Takes a single 16-bit unit; larger characters have to be split into a pair first.
  auto put = [&](char32_t unit) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += little ? low : high;
    bytes += little ? high : low;
  };
  for (std::size_t i = 0; i < text.size();) {
    // The text came from UTF-16 or from the program, so it is UTF-8; a stray byte stays a unit.
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    // The second bound stops at the end of the text when the last sequence is cut short.
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    if (c >= 0x10000) {
      // The reverse of the decoding: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give
      // D83D and whose lower ten bits 0x200 give DE00.
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  return bytes;
}

bool SameProfileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// The value is a view into text, so the caller has to keep text alive while using it.
std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key) {
  Place place = Locate(text, section, key);
  if (!place.keyFound) return std::nullopt;
  return place.value;
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
  value = FirstLine(value);
  Place place = Locate(text, section, key);
  std::string out;
  out.reserve(text.size() + section.size() + key.size() + value.size() + 8);
  if (place.keyFound) {
    out.append(text.substr(0, place.keyLine.begin));
    // The line is built anew from the trimmed name, so blanks around the name and the "=" go: "
    // top = 12" set to 5 becomes "top=5".
    out.append(place.keyName).append("=").append(value).append(kLineEnd);
    out.append(text.substr(place.keyLine.next));
    return out;
  }
  if (place.sectionFound) {
    // In "[A]\r\n\r\n[B]" the last content line is the header, with next at 5, so the new key goes
    // in at 5 and the blank line still stands before "[B]".
    const Line& after = place.lastContentLine;
    out.append(text.substr(0, after.next));
    // Only the last line of the text can lack a line end; without this the new key would run on
    // from it, as in "Top=5Left=0".
    if (!after.ended) out.append(kLineEnd);
    out.append(key).append("=").append(value).append(kLineEnd);
    out.append(text.substr(after.next));
    return out;
  }
  out.append(text);
  // An empty text or a lone byte-order mark has no line to close, and a line end there would put a
  // blank line before the new header.
  if (!text.empty() && text.back() != '\n' && text.back() != '\r' && text != kByteOrderMark)
    out.append(kLineEnd);
  out.append("[").append(section).append("]").append(kLineEnd);
  out.append(key).append("=").append(value).append(kLineEnd);
  return out;
}

}  // namespace tarvola
