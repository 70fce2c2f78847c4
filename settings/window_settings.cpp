#include "settings/window_settings.h"

#include <algorithm>
#include <utility>

#include "core/units.h"
#include "settings/file_replace.h"
#include "settings/inifile.h"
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

// Read under the saves' lock, shared: a save of another copy finishes first, so the load never
// takes its first keys from before that save and the rest from after it. A lock that cannot
// be had (a read-only folder, a stopped copy) leaves the read to go on without it.
std::string ReadFileUnderLock(const std::string& path) {
  const SaveLock lock(path, SaveLock::Kind::Shared);
  return ReadProfileFile(path);
}

}  // namespace

WindowSettings ReadWindowSettings(const std::string& path, int currentState) {
  const Snapshot ini(ReadFileUnderLock(path));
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
  const SaveLock lock(path);
  // Another live copy holds the lock and its save has stopped: writing now would mix the two.
  if (lock.Refused()) throw EIniFileException("Unable to write to " + path);
  const TIniFile ini(path);
  const WindowSettings::Bounds bounds = settings.bounds.value_or(WindowSettings::Bounds{});
  ini.WriteInteger(kSection, "Top", bounds.top);
  ini.WriteInteger(kSection, "Left", bounds.left);
  ini.WriteInteger(kSection, "WState", settings.windowState);
  ini.WriteInteger(kSection, "Height", bounds.height);
  ini.WriteInteger(kSection, "Width", bounds.width);
  for (UnitList list : kUnitLists)
    ini.WriteInteger(kSection, UnitListName(list), settings.List(list));
  ini.WriteString(kSection, "page", settings.page);
  ini.WriteInteger(kSection, "round to", settings.places);
  ini.WriteBool(kSection, "use_round", settings.rounding);
  ini.WriteInteger(kSection, "color", settings.color);
  ini.WriteInteger(kSection, "align", settings.align);
  ini.WriteInteger(kSection, "FormStyle", settings.formStyle);
  [[maybe_unused]] int ignored = markHidden(path);
}

}  // namespace tarvola
