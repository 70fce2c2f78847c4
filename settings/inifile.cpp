/*
 * Wraps the in-memory profile rules in file input and output. A typed read decodes the file, looks
 * up the key's text and converts it; a typed write turns its value into text and goes through
 * WriteString, where the edit and any failure are handled.
 */
#include "settings/inifile.h"

#include "settings/file_replace.h"
#include "settings/profile_text.h"

namespace tarvola {

std::string ReadProfileFile(const std::string& path) {
  return DecodeProfileFile(ReadWholeFile(path)).text;
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const {
  std::string text = ReadProfileFile(path_);
  // The view found points into text, so text has to stay alive until the value is parsed.
  std::optional<std::string_view> value = FindProfileValue(text, section, key);
  if (!value) return fallback;
  return ParseProfileInteger(*value).value_or(fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
  std::string text = ReadProfileFile(path_);
  std::optional<std::string_view> value = FindProfileValue(text, section, key);
  // The copy is made while text still exists; a returned view would dangle.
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
  // The edit works on the bytes the callback receives, not on an earlier read, and passes the
  // detected encoding back so that a UTF-16 file stays UTF-16.
  bool done = ReplaceFileText(path_, [&](std::string_view old) {
    const ProfileText file = DecodeProfileFile(std::string(old));
    return EncodeProfileFile(SetProfileValue(file.text, section, key, value), file.encoding);
  });
  if (!done) throw EIniFileException("Unable to write to " + path_);
}

}  // namespace tarvola
