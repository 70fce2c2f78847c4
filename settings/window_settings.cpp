#include "settings/window_settings.h"

#include <algorithm>

#include "core/units.h"
#include "settings/file_replace.h"
#include "settings/inifile.h"

namespace tarvola {
namespace {

constexpr std::string_view kSection = "Form";
constexpr std::string_view kDefaultPage = "TabSheet1";

constexpr std::array<std::string_view, 9> kPageNames = {
    "TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5",
    "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9",
};

// The selection a list keeps when the file has none: the one the window starts with.
std::int32_t UnitListDefault(UnitList list) { return UnitListOf(list).initial; }

}  // namespace

std::optional<std::string_view> MatchPageName(std::string_view text) {
  for (std::string_view name : kPageNames) {
    if (text == name) return name;
  }
  return std::nullopt;
}

WindowSettings::WindowSettings() {
  for (UnitList list : kUnitLists) List(list) = UnitListDefault(list);
}

WindowSettings ReadWindowSettings(const std::string& path, int currentState) {
  const TIniFile ini(path);
  WindowSettings read;

  read.windowState = ini.ReadInteger(kSection, "WState", currentState);
  if (read.windowState < kStateNormal || read.windowState > kStateMaximised)
    read.windowState = currentState;
  if (read.windowState == kStateMaximised) {
    read.bounds.reset();
  } else {
    read.bounds->top = ini.ReadInteger(kSection, "Top", 0);
    read.bounds->left = ini.ReadInteger(kSection, "Left", 0);
    read.bounds->height = ini.ReadInteger(kSection, "Height", 129);
    read.bounds->width = ini.ReadInteger(kSection, "Width", 777);
  }

  read.color = ini.ReadInteger(kSection, "color", clBtnFace);
  for (UnitList list : kUnitLists)
    read.List(list) = ini.ReadInteger(kSection, UnitListName(list), UnitListDefault(list));

  read.formStyle = ini.ReadInteger(kSection, "FormStyle", fsStayOnTop);
  if (read.formStyle != fsNormal) read.formStyle = fsStayOnTop;

  read.places = std::clamp(ini.ReadInteger(kSection, "round to", kDefaultRoundingPlaces), 0,
                           kMaxRoundingPlaces);
  read.rounding = ini.ReadBool(kSection, "use_round", false);
  read.page = std::string(
      MatchPageName(ini.ReadString(kSection, "page", kDefaultPage)).value_or(std::string_view()));
  read.align = ini.ReadInteger(kSection, "align", 0);
  return read;
}

void WriteWindowSettings(const std::string& path, const WindowSettings& settings,
                         int (*markHidden)(const std::string&)) {
  const SaveLock lock(path);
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
