#pragma once
// The main window as the settings steps see it (settings/window_settings.h): the one place
// that knows which control, field or property of TMainForm each key of Tarvola.INI maps to.
//
//   FormSettings window(*MainForm);
//   LoadSettings(window, SettingsFilePath());   // the first step of FormCreate
//   SaveSettings(window, SettingsFileForSaving());   // FormClose
//
// What each key becomes in the window:
//   "WState"  the Qt window state: 1 minimised, 2 maximised, 0 neither; the event loop shows
//             the window in it (ui/main.cpp)
//   "Top" ... the frame's bounds in screen pixels (TMainForm::BoundsRect), title bar and
//             borders included; with no window manager the frame is the client area
//   "color"   the window's colour value, a system colour kept as such (-2147483633 stays
//             the button face and is written back as -2147483633)
//   lists     TComboBox::SetItemIndex: an index outside the list leaves no selection and no
//             text, and runs no handler
//   "FormStyle", Check_top: the style, then the tick; a change of the tick runs
//             Check_topClick in the same call
//   "round to" Okrugl_do's value (its change runs Okrugl_doChange), written back from its
//             text; "use_round" is whether Okrugl_do is shown
//   "page"    the objectName of the active page; "align" ComboBoxWstate's item index

#include <string>
#include <string_view>

#include "settings/window_settings.h"

namespace tarvola {

class TMainForm;
class TComboBox;

class FormSettings final : public SettingsWindow {
 public:
  explicit FormSettings(TMainForm& form) : form_(form) {}

  int WindowState() override;
  void SetWindowState(int state) override;
  int Top() override;
  void SetTop(int top) override;
  int Left() override;
  void SetLeft(int left) override;
  int Height() override;
  void SetHeight(int height) override;
  int Width() override;
  void SetWidth(int width) override;
  std::int32_t Color() override;
  void SetColor(std::int32_t color) override;
  void SetRoundFormatEmpty() override;
  int ListIndex(UnitList list) override;
  void SetListIndex(UnitList list, int index) override;
  int FormStyle() override;
  void SetFormStyle(int style) override;
  void SetCheckTop(bool ticked) override;
  void SetSpinValue(int places) override;
  std::string SpinText() override;
  bool SpinVisible() override;
  void BitBtn2Click() override;
  std::string ActivePageName() override;
  void SetActivePageName(std::string_view name) override;
  int AlignIndex() override;
  void SetAlignIndex(int index) override;
  void ComboBoxWstateChange() override;

 private:
  TComboBox* List(UnitList list) const;

  TMainForm& form_;
};

// The file the load reads: Tarvola.INI beside the running executable ("/opt/t/Tarvola" ->
// "/opt/t/Tarvola.INI") or, where that cannot be written, the user's own copy
// (settings/settings_path.h), unless SetSettingsFilePath chose another file.
std::string SettingsFilePath();
// The file the save writes, the same choice made afresh; a user's first save creates the
// user's copy, starting from a read-only file beside the executable.
std::string SettingsFileForSaving();
// Points the window's settings at another file, so that a test window never reads or
// writes the file beside its test program; an empty path goes back to the usual place.
void SetSettingsFilePath(std::string path);

}  // namespace tarvola
