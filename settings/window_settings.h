#pragma once
// The window's settings as a plain value, and the file they live in: ReadWindowSettings is
// what the first step of FormCreate reads, WriteWindowSettings what FormClose writes. The
// window takes the value apart and applies it in the load order itself; this layer knows
// the keys, their defaults and the file's rules, and nothing of the window.
//
// Read, with no settings file: {windowState 0, bounds {top 0, left 0, height 129, width 777},
//   color -2147483633, lists {3,3,3,3,2,2,3,3,0,0}, formStyle 3, places 15, rounding false,
//   page "TabSheet1", align 0}.
// Write: 21 keys of section "Form" in the order "Top", "Left", "WState", "Height", "Width", the
//   ten lists, "page", "round to", "use_round", "color", "align", "FormStyle", all set on the
//   file's text at once and put in place as one replacement of the whole file; then the
//   hidden mark. A first save of a window docked on a 1024-pixel work area gives
//   "[Form]\r\nTop=0\r\nLeft=0\r\nWState=0\r\nHeight=129\r\nWidth=1024\r\n..." up to
//   "FormStyle=3\r\n", 22 lines; keys, lines and sections added by hand keep their places.
//
// Choices for values the program never writes itself:
// - "WState" outside 0 to 2 keeps the window's current state.
// - "FormStyle" other than 0 (normal) is taken as 3 (stay on top), the default: 1 and 2 are
//   styles of multi-document windows, which this window never is.
// Everything else is handed to the window as read: bounds of any size (the window brings them
// onto the screen when it places itself), any colour, list and docking indices outside their
// lists (the window leaves such a list without a selection).
//
// A write that fails throws EIniFileException "Unable to write to <path>" and leaves the file
// as it was, every key of it; the hidden mark is skipped. A save killed at any moment leaves
// the whole old state or the whole new one. Nothing waits: a read takes the file as one save
// left it, and when two copies of the program close at the same moment each save is whole
// and the copy that saves last decides every key, however slow the other copy's disk is.
// The window's close handler reports a failed write through the application's error report
// and then lets the window close anyway, so that a write-protected file never traps the user
// in a window that cannot be closed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/colour.h"
#include "core/numtext.h"
#include "core/units.h"
#include "settings/form_style.h"
#include "settings/hidden_mark.h"

namespace tarvola {

// The ten unit lists, each named by its key.
enum class UnitList {
  Length_Box1,
  Length_Box2,
  SquareBox1,
  SquareBox2,
  MassBox_1,
  MassBox_2,
  SpeedBox1_1,
  SpeedBox2_1,
  SpeedBox1_2,
  SpeedBox2_2,
};

// What the file keeps of a unit list: its key, the item table whose index the key holds (an
// index, so a unit inserted in the middle of a table re-points the selections saved after
// it), and the selection it starts with when nothing is saved.
struct UnitListEntry {
  UnitList list;
  std::string_view name;
  UnitTable items;
  int initial;
};

// Every unit list once, in the order in which the load and the save take them.
inline constexpr std::array<UnitListEntry, 10> kUnitListTable = {{
    {UnitList::Length_Box1, "Length_Box1", UnitTable::Length, kInitialLengthIndex},
    {UnitList::Length_Box2, "Length_Box2", UnitTable::Length, kInitialLengthIndex},
    {UnitList::SquareBox1, "SquareBox1", UnitTable::Area, kInitialAreaIndex},
    {UnitList::SquareBox2, "SquareBox2", UnitTable::Area, kInitialAreaIndex},
    {UnitList::MassBox_1, "MassBox_1", UnitTable::Mass, kInitialMassIndex},
    {UnitList::MassBox_2, "MassBox_2", UnitTable::Mass, kInitialMassIndex},
    {UnitList::SpeedBox1_1, "SpeedBox1_1", UnitTable::SpeedDistance, kInitialDistanceIndex},
    {UnitList::SpeedBox2_1, "SpeedBox2_1", UnitTable::SpeedDistance, kInitialDistanceIndex},
    {UnitList::SpeedBox1_2, "SpeedBox1_2", UnitTable::Time, kInitialTimeIndex},
    {UnitList::SpeedBox2_2, "SpeedBox2_2", UnitTable::Time, kInitialTimeIndex},
}};

constexpr const UnitListEntry& UnitListOf(UnitList list) {
  return kUnitListTable[static_cast<std::size_t>(list)];
}

// The ten lists in the table's order.
inline constexpr std::array<UnitList, kUnitListTable.size()> kUnitLists = [] {
  std::array<UnitList, kUnitListTable.size()> lists{};
  for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = kUnitListTable[i].list;
  return lists;
}();
// UnitListOf finds a list's row by its place.
static_assert([] {
  for (std::size_t i = 0; i < kUnitLists.size(); ++i)
    if (static_cast<std::size_t>(kUnitLists[i]) != i) return false;
  return true;
}());

// The list's key: UnitListName(UnitList::MassBox_1) == "MassBox_1".
constexpr std::string_view UnitListName(UnitList list) { return UnitListOf(list).name; }

// The pages whose showing one the file remembers.
enum class Page { Angles, Length, Area, Mass, Speed, Proportion, Day, Roman, Options };

// What the file keeps of a page: its name, which the "page" key holds while the page shows.
// The names are numbered in the order the pages were first made, not in the strip's: the
// area page, third in the strip, is "TabSheet9".
struct PageEntry {
  Page page;
  std::string_view sheet;
};

// Every page once, in the strip's order.
inline constexpr std::array<PageEntry, 9> kPageTable = {{
    {Page::Angles, "TabSheet1"},
    {Page::Length, "TabSheet2"},
    {Page::Area, "TabSheet9"},
    {Page::Mass, "TabSheet3"},
    {Page::Speed, "TabSheet4"},
    {Page::Proportion, "TabSheet5"},
    {Page::Day, "TabSheet7"},
    {Page::Roman, "TabSheet8"},
    {Page::Options, "TabSheet6"},
}};
// PageSheetName finds a page's row by its place.
static_assert([] {
  for (std::size_t i = 0; i < kPageTable.size(); ++i)
    if (static_cast<std::size_t>(kPageTable[i].page) != i) return false;
  return true;
}());

// The page's sheet name: PageSheetName(Page::Area) == "TabSheet9".
constexpr std::string_view PageSheetName(Page page) {
  return kPageTable[static_cast<std::size_t>(page)].sheet;
}

inline constexpr int kStateNormal = 0;
inline constexpr int kStateMinimised = 1;
inline constexpr int kStateMaximised = 2;

// The settings, one field per key.
struct WindowSettings {
  int windowState = kStateNormal;  // "WState": 0 normal, 1 minimised, 2 maximised
  // "Top", "Left", "Height", "Width": the frame's bounds. A maximised window's file is not
  // asked for them: on reading they are nothing then, and the window keeps its own.
  struct Bounds {
    int top = 0;
    int left = 0;
    int height = 129;
    int width = 777;
  };
  std::optional<Bounds> bounds = Bounds{};
  // "color": red + 256 * green + 65536 * blue, or a system colour with the top bit set and its
  // index in the low byte (clBtnFace, the button face).
  std::int32_t color = clBtnFace;
  // The item index of each list, in kUnitLists order (List() picks one); -1: no selection.
  std::array<int, kUnitLists.size()> lists{};
  int formStyle = fsStayOnTop;  // "FormStyle": fsNormal or fsStayOnTop
  // "round to": as read, brought into 0 to kMaxRoundingPlaces; as written, the whole number
  // the spin edit's text holds (SpinTextValue, core/numtext.h), unclamped.
  int places = kDefaultRoundingPlaces;
  bool rounding = false;  // "use_round"
  // "page": the sheet name of one of kPageTable's pages; on reading, "" when the file names
  // none of them exactly (the window then keeps the page its layout shows).
  std::string page = std::string(PageSheetName(Page::Angles));
  int align = 0;  // "align": where the window docks, 0 top, 1 bottom, 2 free, -1 none

  WindowSettings();
  int& List(UnitList list) { return lists[static_cast<std::size_t>(list)]; }
  int List(UnitList list) const { return lists[static_cast<std::size_t>(list)]; }
};

// The page whose sheet name (kPageTable) equals the text exactly, case included:
// MatchPageName("TabSheet9") == "TabSheet9"; "tabsheet2", "TabSheet10", " TabSheet1" and ""
// -> nothing.
std::optional<std::string_view> MatchPageName(std::string_view text);

// The settings the file holds, key by key, each missing or unreadable key giving its default;
// currentState is the window's state, the default of "WState". Never fails, writes nothing.
WindowSettings ReadWindowSettings(const std::string& path, int currentState = kStateNormal);

// Writes every key in the save order as one replacement, then gives the file the hidden mark
// (markHidden, replaceable so that tests can see whether it ran).
void WriteWindowSettings(const std::string& path, const WindowSettings& settings,
                         int (*markHidden)(const std::string&) = MarkHidden);

}  // namespace tarvola
