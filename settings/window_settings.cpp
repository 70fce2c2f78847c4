#include "settings/window_settings.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/units.h"
#include "settings/file_replace.h"
#include "settings/inifile.h"  // EIniFileException, ReadProfileFile
#include "settings/profile_text.h"

namespace tarvola {
namespace {

constexpr std::string_view kSection = "Form";
constexpr std::string_view kDefaultPage = PageSheetName(Page::Angles);

// The selection a list keeps when the file has none: the one the window starts with.
std::int32_t UnitListDefault(UnitList list) { return UnitListOf(list).initial; }

}  // namespace

std::optional<std::string_view> MatchPageName(std::string_view text) {
  for (const PageEntry& entry : kPageTable) {
    if (text == entry.sheet) return entry.sheet;
  }
  return std::nullopt;
}

WindowSettings::WindowSettings() {
  for (UnitList list : kUnitLists) List(list) = UnitListDefault(list);
}

namespace {

// The file's text as read once: every key of one load comes from the same state of the file.
class Snapshot {
 public:
  explicit Snapshot(std::string text) : text_(std::move(text)) {}
  std::int32_t ReadInteger(std::string_view key, std::int32_t fallback) const {
    const std::optional<std::string_view> value = FindProfileValue(text_, kSection, key);
    if (!value) return fallback;
    return ParseProfileInteger(*value).value_or(fallback);
  }
  bool ReadBool(std::string_view key, bool fallback) const {
    return ReadInteger(key, fallback ? 1 : 0) != 0;
  }
  std::string ReadString(std::string_view key, std::string_view fallback) const {
    const std::optional<std::string_view> value = FindProfileValue(text_, kSection, key);
    return std::string(value ? *value : fallback);
  }

 private:
  std::string text_;
};

// The keys in the save order with their values as the file spells them.
std::vector<std::pair<std::string_view, std::string>> SavedKeys(const WindowSettings& settings) {
  const WindowSettings::Bounds bounds = settings.bounds.value_or(WindowSettings::Bounds{});
  std::vector<std::pair<std::string_view, std::string>> keys = {
      {"Top", std::to_string(bounds.top)},
      {"Left", std::to_string(bounds.left)},
      {"WState", std::to_string(settings.windowState)},
      {"Height", std::to_string(bounds.height)},
      {"Width", std::to_string(bounds.width)},
  };
  for (UnitList list : kUnitLists)
    keys.emplace_back(UnitListName(list), std::to_string(settings.List(list)));
  keys.emplace_back("page", settings.page);
  keys.emplace_back("round to", std::to_string(settings.places));
  keys.emplace_back("use_round", settings.rounding ? "1" : "0");
  keys.emplace_back("color", std::to_string(settings.color));
  keys.emplace_back("align", std::to_string(settings.align));
  keys.emplace_back("FormStyle", std::to_string(settings.formStyle));
  return keys;
}

}  // namespace

WindowSettings ReadWindowSettings(const std::string& path, int currentState) {
  // Read once: a save replaces the whole file in one step, so the text is one save's state.
  const Snapshot ini(ReadProfileFile(path));
  WindowSettings read;

  read.windowState = ini.ReadInteger("WState", currentState);
  if (read.windowState < kStateNormal || read.windowState > kStateMaximised)
    read.windowState = currentState;
  if (read.windowState == kStateMaximised) {
    read.bounds.reset();
  } else {
    WindowSettings::Bounds& bounds = read.bounds.emplace(WindowSettings::Bounds{});
    bounds.top = ini.ReadInteger("Top", bounds.top);
    bounds.left = ini.ReadInteger("Left", bounds.left);
    bounds.height = ini.ReadInteger("Height", bounds.height);
    bounds.width = ini.ReadInteger("Width", bounds.width);
  }

  read.color = ini.ReadInteger("color", clBtnFace);
  for (UnitList list : kUnitLists)
    read.List(list) = ini.ReadInteger(UnitListName(list), UnitListDefault(list));

  read.formStyle = ini.ReadInteger("FormStyle", fsStayOnTop);
  if (read.formStyle != fsNormal) read.formStyle = fsStayOnTop;

  read.places =
      std::clamp(ini.ReadInteger("round to", kDefaultRoundingPlaces), 0, kMaxRoundingPlaces);
  read.rounding = ini.ReadBool("use_round", false);
  read.page =
      std::string(MatchPageName(ini.ReadString("page", kDefaultPage)).value_or(std::string_view()));
  read.align = ini.ReadInteger("align", 0);
  return read;
}

void WriteWindowSettings(const std::string& path, const WindowSettings& settings,
                         int (*markHidden)(const std::string&)) {
  const auto keys = SavedKeys(settings);
  // Every key set on the text in memory, one after another as the profile rules set one key,
  // and the result put in place as one replacement: the file holds the whole old state or the
  // whole new one, whenever the program is stopped.
  const bool done = ReplaceFileText(path, [&](std::string_view old) {
    const ProfileText file = DecodeProfileFile(std::string(old));
    std::string text = file.text;
    for (const auto& [key, value] : keys) text = SetProfileValue(text, kSection, key, value);
    return EncodeProfileFile(text, file.encoding);
  });
  if (!done) throw EIniFileException("Unable to write to " + path);
  [[maybe_unused]] int ignored = markHidden(path);
}

}  // namespace tarvola
