#include "settings/window_settings.h"

#include <algorithm>

#include "core/colour.h"
#include "core/numtext.h"
#include "core/units.h"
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
std::int32_t UnitListDefault(UnitList list) {
  switch (list) {
    case UnitList::Length_Box1:
    case UnitList::Length_Box2:
      return kInitialLengthIndex;
    case UnitList::SquareBox1:
    case UnitList::SquareBox2:
      return kInitialAreaIndex;
    case UnitList::MassBox_1:
    case UnitList::MassBox_2:
      return kInitialMassIndex;
    case UnitList::SpeedBox1_1:
    case UnitList::SpeedBox2_1:
      return kInitialDistanceIndex;
    case UnitList::SpeedBox1_2:
    case UnitList::SpeedBox2_2:
      return kInitialTimeIndex;
  }
  return kInitialLengthIndex;
}

}  // namespace

std::string_view UnitListName(UnitList list) {
  switch (list) {
    case UnitList::Length_Box1:
      return "Length_Box1";
    case UnitList::Length_Box2:
      return "Length_Box2";
    case UnitList::SquareBox1:
      return "SquareBox1";
    case UnitList::SquareBox2:
      return "SquareBox2";
    case UnitList::MassBox_1:
      return "MassBox_1";
    case UnitList::MassBox_2:
      return "MassBox_2";
    case UnitList::SpeedBox1_1:
      return "SpeedBox1_1";
    case UnitList::SpeedBox2_1:
      return "SpeedBox2_1";
    case UnitList::SpeedBox1_2:
      return "SpeedBox1_2";
    case UnitList::SpeedBox2_2:
      return "SpeedBox2_2";
  }
  return {};
}

std::optional<std::string_view> MatchPageName(std::string_view text) {
  for (std::string_view name : kPageNames) {
    if (text == name) return name;
  }
  return std::nullopt;
}

void LoadSettings(SettingsWindow& window, const std::string& path) {
  const TIniFile ini(path);

  int state = ini.ReadInteger(kSection, "WState", window.WindowState());
  if (state < kStateNormal || state > kStateMaximised) state = window.WindowState();
  window.SetWindowState(state);
  if (window.WindowState() != kStateMaximised) {
    window.SetTop(ini.ReadInteger(kSection, "Top", 0));
    window.SetLeft(ini.ReadInteger(kSection, "Left", 0));
    window.SetHeight(ini.ReadInteger(kSection, "Height", 129));
    window.SetWidth(ini.ReadInteger(kSection, "Width", 777));
  }

  window.SetColor(ini.ReadInteger(kSection, "color", clBtnFace));
  window.SetRoundFormatEmpty();
  for (UnitList list : kUnitLists) {
    window.SetListIndex(list, ini.ReadInteger(kSection, UnitListName(list), UnitListDefault(list)));
  }

  int style = ini.ReadInteger(kSection, "FormStyle", fsStayOnTop);
  if (style != fsNormal) style = fsStayOnTop;
  window.SetFormStyle(style);
  window.SetCheckTop(style == fsStayOnTop);

  window.SetSpinValue(std::clamp(ini.ReadInteger(kSection, "round to", kDefaultRoundingPlaces), 0,
                                 kMaxRoundingPlaces));
  // The window starts with rounding off: the first click always switches it on (building
  // RoundFormat from the places just set), a second one switches it off again.
  const bool rounding = ini.ReadBool(kSection, "use_round", false);
  window.BitBtn2Click();
  if (!rounding) window.BitBtn2Click();

  if (std::optional<std::string_view> page =
          MatchPageName(ini.ReadString(kSection, "page", kDefaultPage))) {
    window.SetActivePageName(*page);
  }

  window.SetAlignIndex(ini.ReadInteger(kSection, "align", 0));
  window.ComboBoxWstateChange();
}

void SaveSettings(SettingsWindow& window, const std::string& path,
                  int (*markHidden)(const std::string&)) {
  const TIniFile ini(path);
  ini.WriteInteger(kSection, "Top", window.Top());
  ini.WriteInteger(kSection, "Left", window.Left());
  ini.WriteInteger(kSection, "WState", window.WindowState());
  ini.WriteInteger(kSection, "Height", window.Height());
  ini.WriteInteger(kSection, "Width", window.Width());
  for (UnitList list : kUnitLists)
    ini.WriteInteger(kSection, UnitListName(list), window.ListIndex(list));
  ini.WriteString(kSection, "page", window.ActivePageName());
  ini.WriteInteger(kSection, "round to", SpinTextValue(window.SpinText()));
  ini.WriteBool(kSection, "use_round", window.SpinVisible());
  ini.WriteInteger(kSection, "color", window.Color());
  ini.WriteInteger(kSection, "align", window.AlignIndex());
  ini.WriteInteger(kSection, "FormStyle", window.FormStyle());
  [[maybe_unused]] int ignored = markHidden(path);
}

}  // namespace tarvola
