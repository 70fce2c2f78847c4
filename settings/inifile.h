#pragma once
// The settings file object: one INI file named by its path, with the profile functions'
// semantics. It keeps nothing but the path: every read opens and reads the file afresh,
// every write reads it, changes one line and replaces it whole (settings/file_replace.h), so
// two objects on one path, or another program editing the file, always see the latest text.
//
//   TIniFile ini("/opt/t/Tarvola.INI");
//   ini.WriteInteger("Form", "Top", -5);        // the file now holds "[Form]\r\nTop=-5\r\n"
//   ini.ReadInteger("FORM", "top", 0)   == -5   // names match without regard to case
//   ini.ReadInteger("Form", "Left", 7)  == 7    // a missing key gives the default
//   ini.ReadBool("Form", "Top", false)  == true // any whole number but 0 is true
//   ini.ReadString("Form", "page", "TabSheet1") == "TabSheet1"
//
// Reading never fails: a missing, empty, unreadable, binary, oversized or malformed file,
// section or value gives the default, key by key. How lines are read and where a write puts
// its line is told in settings/profile_text.h.
//
// Writing: the file and the section are created when missing; a new key goes at the end of
// its section, an existing key is rewritten where it stands, every other line keeps its bytes,
// and every line written ends with CR LF. A write that cannot be done (the file or its folder
// write-protected, a full disk, a folder or device in place of the file, a file too large to be
// a settings file) throws EIniFileException "Unable to write to <path>", the path as given to
// the constructor, and leaves the file exactly as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/numtext.h"  // ParseProfileInteger, the file's whole numbers

namespace tarvola {

class EIniFileException : public Exception {
 public:
  using Exception::Exception;
};

// The file's text as the profile rules read it ("" for a file that cannot be read).
std::string ReadProfileFile(const std::string& path);

class TIniFile {
 public:
  explicit TIniFile(std::string path) : path_(std::move(path)) {}

  const std::string& FileName() const { return path_; }

  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;
  // ReadInteger with 1 or 0 as its default; true when the number is not 0 ("yes" is the default).
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  // The value with the blanks around it removed; the default only when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;

  // Decimal with "-" when negative.
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value) const;
  // "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  std::string path_;
};

}  // namespace tarvola
