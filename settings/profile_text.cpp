// Hand-written: no INI library keeps the profile rules and every other line's bytes as they are.
#include "settings/profile_text.h"

#include <cstddef>

namespace tarvola {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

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

Parsed ParseLine(std::string_view content) {
  std::string_view s = Trim(content);
  if (s.empty()) return {LineKind::Blank, {}, {}};
  if (s.front() == ';') return {LineKind::Comment, {}, {}};
  if (s.front() == '[') {
    std::size_t close = s.find(']');
    if (close == std::string_view::npos) return {LineKind::Other, {}, {}};
    return {LineKind::Section, Trim(s.substr(1, close - 1)), {}};
  }
  std::size_t eq = s.find('=');
  if (eq == std::string_view::npos) return {LineKind::Other, {}, {}};
  std::string_view key = Trim(s.substr(0, eq));
  if (key.empty()) return {LineKind::Other, {}, {}};
  return {LineKind::Key, key, Trim(s.substr(eq + 1))};
}

// Walks the lines of a text, the byte-order mark skipped.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {
    if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
  }
  bool Next(Line& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t lf = text_.find('\n', pos_);
    std::size_t end = lf == std::string_view::npos ? text_.size() : lf;
    std::size_t next = lf == std::string_view::npos ? text_.size() : lf + 1;
    std::size_t contentEnd = end;
    while (contentEnd > pos_ && text_[contentEnd - 1] == '\r') --contentEnd;
    line = {pos_, contentEnd, next, lf != std::string_view::npos};
    pos_ = next;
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

bool SameProfileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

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
    out.append(place.keyName).append("=").append(value).append(kLineEnd);
    out.append(text.substr(place.keyLine.next));
    return out;
  }
  if (place.sectionFound) {
    const Line& after = place.lastContentLine;
    out.append(text.substr(0, after.next));
    if (!after.ended) out.append(kLineEnd);
    out.append(key).append("=").append(value).append(kLineEnd);
    out.append(text.substr(after.next));
    return out;
  }
  out.append(text);
  if (!text.empty() && text.back() != '\n' && text != kByteOrderMark) out.append(kLineEnd);
  out.append("[").append(section).append("]").append(kLineEnd);
  out.append(key).append("=").append(value).append(kLineEnd);
  return out;
}

}  // namespace tarvola
