#pragma once
// The two settings steps of the main window: LoadSettings, the first step of FormCreate, and
// SaveSettings, the work of FormClose. They speak to the window only through SettingsWindow,
// which the main window implements; each key read is applied at once, in a fixed order on
// which the later steps rely (the rounding state is reached through BitBtn2Click, the docking
// through ComboBoxWstateChange).
//
// Load, with no settings file: SetWindowState(0), SetTop(0), SetLeft(0), SetHeight(129),
//   SetWidth(777), SetColor(-2147483633), SetRoundFormatEmpty(), SetListIndex for the ten
//   lists (3,3,3,3,2,2,3,3,0,0), SetFormStyle(3), SetCheckTop(true), SetSpinValue(15),
//   BitBtn2Click() twice, SetActivePageName("TabSheet1"), SetAlignIndex(0),
//   ComboBoxWstateChange().
// Save: 21 keys of section "Form" in the order "Top", "Left", "WState", "Height", "Width", the ten
//   lists, "page", "round to", "use_round", "color", "align", "FormStyle", each value taken from
//   the window just before its key is written; then the hidden mark. A first save of a window
//   docked on a 1024-pixel work area gives "[Form]\r\nTop=0\r\nLeft=0\r\nWState=0\r\n
//   Height=129\r\nWidth=1024\r\n..." up to "FormStyle=3\r\n", 22 lines.
//
// Choices for values the program never writes itself:
// - "WState" outside 0 to 2 keeps the window's current state (it is set to that state).
// - "FormStyle" other than 0 (normal) is taken as 3 (stay on top), the default: 1 and 2 are
//   styles of multi-document windows, which this window never is.
// Everything else is handed to the window as read: bounds of any size, any colour, list and
// docking indices outside their lists (the window leaves such a list without a selection).
//
// A write that fails throws EIniFileException "Unable to write to <path>" out of SaveSettings:
// the keys before it stay written, the later keys and the hidden mark are skipped, and the
// file is never left half-written. The window's close handler reports the error through the
// application's error report and then lets the window close anyway, so that a write-protected
// file never traps the user in a window that cannot be closed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/form_style.h"
#include "settings/hidden_mark.h"

namespace tarvola {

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

// The ten lists in the order in which both steps take them.
inline constexpr std::array<UnitList, 10> kUnitLists = {
    UnitList::Length_Box1, UnitList::Length_Box2, UnitList::SquareBox1,  UnitList::SquareBox2,
    UnitList::MassBox_1,   UnitList::MassBox_2,   UnitList::SpeedBox1_1, UnitList::SpeedBox2_1,
    UnitList::SpeedBox1_2, UnitList::SpeedBox2_2,
};

// The list's control name, which is also its key: UnitListName(UnitList::MassBox_1) == "MassBox_1".
std::string_view UnitListName(UnitList list);

inline constexpr int kStateNormal = 0;
inline constexpr int kStateMinimised = 1;
inline constexpr int kStateMaximised = 2;

// What the settings steps need of the main window.
class SettingsWindow {
 public:
  virtual ~SettingsWindow() = default;

  // 0 normal, 1 minimised, 2 maximised.
  virtual int WindowState() = 0;
  virtual void SetWindowState(int state) = 0;
  virtual int Top() = 0;
  virtual void SetTop(int top) = 0;
  virtual int Left() = 0;
  virtual void SetLeft(int left) = 0;
  virtual int Height() = 0;
  virtual void SetHeight(int height) = 0;
  virtual int Width() = 0;
  virtual void SetWidth(int width) = 0;

  // The window's Color: red + 256 * green + 65536 * blue, or a system colour with the top bit
  // set and its index in the low byte (clBtnFace, core/colour.h).
  virtual std::int32_t Color() = 0;
  virtual void SetColor(std::int32_t color) = 0;

  // RoundFormat becomes "" (all significant digits).
  virtual void SetRoundFormatEmpty() = 0;

  // The list's item index, -1 when it has no selection. Setting an index outside the list,
  // a negative one included, leaves it without a selection and with an empty text; setting
  // a selection runs no handler.
  virtual int ListIndex(UnitList list) = 0;
  virtual void SetListIndex(UnitList list, int index) = 0;

  // fsNormal or fsStayOnTop.
  virtual int FormStyle() = 0;
  virtual void SetFormStyle(int style) = 0;
  // Ticks or unticks Check_top; a change of the tick runs Check_topClick.
  virtual void SetCheckTop(bool ticked) = 0;

  // Okrugl_do: the value is already within 0 to 17; a change of its text runs
  // Okrugl_doChange, hidden or not.
  virtual void SetSpinValue(int places) = 0;
  // The spin edit's text as it stands, which may hold anything the user typed.
  virtual std::string SpinText() = 0;
  // Rounding is on exactly when the spin edit is visible.
  virtual bool SpinVisible() = 0;
  virtual void BitBtn2Click() = 0;

  // The objectName of the active page, "TabSheet1" to "TabSheet9".
  virtual std::string ActivePageName() = 0;
  virtual void SetActivePageName(std::string_view name) = 0;

  // ComboBoxWstate's item index: 0 top, 1 bottom, 2 free, -1 none. An index outside 0 to 2
  // leaves the list without a selection.
  virtual int AlignIndex() = 0;
  virtual void SetAlignIndex(int index) = 0;
  virtual void ComboBoxWstateChange() = 0;
};

// The page whose name equals the text exactly, case included, among "TabSheet1" to
// "TabSheet9": MatchPageName("TabSheet9") == "TabSheet9"; "tabsheet2", "TabSheet10",
// " TabSheet1" and "" -> nothing.
std::optional<std::string_view> MatchPageName(std::string_view text);

void LoadSettings(SettingsWindow& window, const std::string& path);

// markHidden is the hidden-mark step, replaceable so that tests can see whether it ran.
void SaveSettings(SettingsWindow& window, const std::string& path,
                  int (*markHidden)(const std::string&) = MarkHidden);

}  // namespace tarvola
