#pragma once
// The text rules of the settings file, on the file's bytes in memory: finding a key's value
// and setting one while every other line keeps its bytes. TIniFile does the file's input and
// output around them; they never fail and never allocate more than the text and the result.
//
//   FindProfileValue("[form]\r\n top = 12 \r\n", "Form", "TOP")  == "12"
//   SetProfileValue("[Form]\r\nTop=5\r\n; note\r\n", "Form", "Left", "0")
//       == "[Form]\r\nTop=5\r\n; note\r\nLeft=0\r\n"
//   SetProfileValue("", "Form", "Top", "0") == "[Form]\r\nTop=0\r\n"
//
// How a line reads (the profile functions' way, with the choices this program makes):
// - Lines end at LF; CRs before the LF are part of the line end, so CR LF and LF files read
//   alike, and a CR that no LF follows ends a line too (a file of CR lines reads line by
//   line). A UTF-8 byte-order mark at the very start of the file is skipped.
// - A file in UTF-16 (with its byte-order mark, either byte order) is read as the text it is
//   and written back in UTF-16 (DecodeProfileFile, EncodeProfileFile); any other file is
//   taken byte for byte.
// - Blanks (space, tab, CR, VT, FF) around a line, a name or a value do not count.
// - "[name]" starts a section; text after the "]" is ignored. A "[" line with no "]" is no
//   section header and no key: it is skipped.
// - A line whose first non-blank character is ";" is a comment, never a key.
// - "key=value": the key is the text before the first "=", the value all text after it. A
//   line without "=", or with nothing before it, is skipped.
// - Lines before the first section belong to no section and are never found.
// - Names match without regard to ASCII case. Only the first section of a name counts, and in
//   it only the first line of a key: a later duplicate is neither read nor rewritten.
// - Values are taken as they stand: no quotes are removed and no escapes are known.
//
// How a write changes the text:
// - An existing key's line is rewritten where it stands, keeping the file's spelling of the
//   key: "key=value" with CR LF. Nothing else changes.
// - A new key goes after the last non-blank line of its section, so blank lines that part it
//   from the next section stay in front of that section.
// - A missing section is added at the end of the file, spelled as the caller gives it.
// - Every line written ends with CR LF; a last line without a line end gets CR LF when a
//   line is added after it. A value is cut at its first CR or LF, so a write always yields
//   exactly one line and cannot invent sections or keys.

#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

// The trimmed value of the key, or nothing when the section or the key is missing.
std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key);

// The text with the key set to the value, by the rules above.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

enum class ProfileEncoding { Bytes, Utf16LE, Utf16BE };
struct ProfileText {
  std::string text;  // UTF-16 turned into UTF-8, its byte-order mark into UTF-8's
  ProfileEncoding encoding;
};
// DecodeProfileFile("\xFF\xFE[\0F\0]\0") == {"\xEF\xBB\xBF[F]", Utf16LE}; other bytes as they are.
ProfileText DecodeProfileFile(std::string bytes);
// The text in the file's encoding again: EncodeProfileFile(Decode(b).text, Decode(b).encoding) ==
// b.
std::string EncodeProfileFile(std::string_view text, ProfileEncoding encoding);

// True when the two names are equal without regard to ASCII case: "FORM" and "form".
bool SameProfileName(std::string_view a, std::string_view b);

}  // namespace tarvola
