// Any bytes as the settings file: reading never fails, and a write changes nothing but the
// one line it sets (plus, when it must, a line end, a new section line or a new key line).
// The first byte chooses the key and value written; the rest is the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/inifile.h"
#include "settings/profile_text.h"

namespace {

using tarvola::FindProfileValue;
using tarvola::SameProfileName;

constexpr std::string_view kKeys[] = {"Top", "page", "round to", "Length_Box1"};
constexpr std::string_view kValues[] = {"0", "-2147483633", "TabSheet9", "x y",
                                        "v\r\n[Form]\r\nTop=1"};
constexpr std::string_view kProbeSections[] = {"Form", "Other", ""};
constexpr std::string_view kProbeKeys[] = {"Top", "page", "round to", "Length_Box1", "WState", "a"};

void Check(bool ok) {
  if (!ok) std::abort();
}

// The file's lines with their line ends: an LF with the CRs before it, or a CR alone.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t stop = text.find_first_of("\r\n");
    std::size_t n = text.size();
    if (stop != std::string_view::npos) {
      const std::size_t afterCrs = text.find_first_not_of('\r', stop);
      n = afterCrs != std::string_view::npos && text[afterCrs] == '\n' ? afterCrs + 1 : stop + 1;
    }
    lines.push_back(text.substr(0, n));
    text.remove_prefix(n);
  }
  return lines;
}

bool Ended(std::string_view line) { return line.ends_with('\n') || line.ends_with('\r'); }

// A line this program wrote for the key: "[Form]" or "<the key in any case>=<value>", CR LF.
bool IsWrittenLine(std::string_view line, std::string_view key, std::string_view value) {
  if (!line.ends_with("\r\n")) return false;
  line.remove_suffix(2);
  if (line == "[Form]") return true;
  std::size_t eq = line.find('=');
  return eq != std::string_view::npos && SameProfileName(line.substr(0, eq), key) &&
         line.substr(eq + 1) == value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view key = kKeys[data[0] % std::size(kKeys)];
  std::string_view value = kValues[(data[0] / std::size(kKeys)) % std::size(kValues)];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  for (std::string_view section : kProbeSections) {
    for (std::string_view probe : kProbeKeys) {
      if (std::optional<std::string_view> found = FindProfileValue(text, section, probe)) {
        (void)tarvola::ParseProfileInteger(*found);
      }
    }
  }

  const std::string out = tarvola::SetProfileValue(text, "Form", key, value);
  value = value.substr(0, value.find_first_of("\r\n"));

  // Reading back gives the value; every other key reads as before.
  Check(FindProfileValue(out, "Form", key) == value);
  for (std::string_view section : kProbeSections) {
    for (std::string_view probe : kProbeKeys) {
      if (SameProfileName(section, "Form") && SameProfileName(probe, key)) continue;
      Check(FindProfileValue(text, section, probe) == FindProfileValue(out, section, probe));
    }
  }

  // Byte for byte: the old lines, at most one of them replaced, around at most a line end
  // and two written lines.
  if (out == text) return 0;  // the key already stood so
  // The byte-order mark stays at the front and belongs to no line.
  std::string_view oldText = text, newText = out;
  if (oldText.starts_with("\xEF\xBB\xBF")) {
    Check(newText.starts_with("\xEF\xBB\xBF"));
    oldText.remove_prefix(3);
    newText.remove_prefix(3);
  }
  const std::vector<std::string_view> before = Lines(oldText);
  const std::vector<std::string_view> after = Lines(newText);
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  const std::size_t removed = before.size() - head - tail;
  std::size_t added = after.size() - head - tail;
  Check(removed <= 1);
  std::size_t next = head;
  bool endAdded = false;
  if (removed == 1 && added >= 1 && !Ended(before[head]) &&
      after[head] == std::string(before[head]) + "\r\n") {
    ++next;  // the last line got its line end (and may have been the key's own line)
    --added;
    endAdded = true;
  }
  Check(added <= 2 && (added >= 1 || endAdded));
  for (std::size_t i = next; i < next + added; ++i) Check(IsWrittenLine(after[i], key, value));
  return 0;
}
