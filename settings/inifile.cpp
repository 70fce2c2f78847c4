#include "settings/inifile.h"

#include <charconv>
#include <cstdint>

#include "settings/file_replace.h"
#include "settings/profile_text.h"

namespace tarvola {

std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
  std::string_view hex;
  if (text.starts_with('$')) {
    hex = text.substr(1);
  } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    hex = text.substr(2);
  }
  if (!hex.empty()) {
    std::uint32_t bits = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return static_cast<std::int32_t>(bits);
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > std::int64_t{1} << 31) return std::nullopt;
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const {
  std::string text = ReadWholeFile(path_);
  std::optional<std::string_view> value = FindProfileValue(text, section, key);
  if (!value) return fallback;
  return ParseProfileInteger(*value).value_or(fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
  std::string text = ReadWholeFile(path_);
  std::optional<std::string_view> value = FindProfileValue(text, section, key);
  return std::string(value ? *value : fallback);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key,
                            std::int32_t value) const {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) const {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteString(std::string_view section, std::string_view key,
                           std::string_view value) const {
  bool done = ReplaceFileText(
      path_, [&](std::string_view old) { return SetProfileValue(old, section, key, value); });
  if (!done) throw EIniFileException("Unable to write to " + path_);
}

}  // namespace tarvola
