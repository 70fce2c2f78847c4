#pragma once
// The main window's settings: read from Tarvola.INI (beside the executable, or the user's own
// copy where that folder is protected: settings/settings_path.h) as the first step
// of FormCreate (LoadSettings, which first removes the temporary files that saves killed
// mid-write left beside it), written back when the window closes (FormClose). This is the
// one place that knows which control, field or property of TMainForm each key maps to; the
// file and its keys are the settings layer's (settings/window_settings.h).
//
//   ApplySettings(*MainForm, ReadWindowSettings(SettingsFilePath()));   // LoadSettings
//   WriteWindowSettings(SettingsFileForSaving(), CurrentSettings(*MainForm));  // FormClose
//
// What each key becomes in the window, in the order ApplySettings sets them (later steps rely
// on the earlier ones: the places before the rounding clicks, the lists before the clicks'
// refresh of the speed page, the bounds before the docking):
//   "WState"  the Qt window state: 1 minimised, 2 maximised, 0 neither; the event loop shows
//             the window in it (ui/main.cpp)
//   "Top" ... the frame's bounds in screen pixels (TMainForm::BoundsRect), title bar and
//             borders included; with no window manager the frame is the client area. They
//             are brought onto the screen when the window is placed (ui/docking.cpp).
//   "color"   the window's colour value, a system colour kept as such (-2147483633 stays
//             the button face and is written back as -2147483633)
//   RoundFormat becomes empty
//   lists     TComboBox::SetItemIndex: an index outside the list leaves no selection and no
//             text, and runs no handler
//   "FormStyle", Check_top: the style, then the tick; a change of the tick runs
//             Check_topClick in the same call
//   "round to" Okrugl_do's value (its change runs Okrugl_doChange), written back from its
//             text; "use_round": BitBtn2Click once when on, twice when off (the window starts
//             with rounding off); written back as whether Okrugl_do is shown
//   "page"    the objectName of the active page; "align" ComboBoxWstate's item index, then
//             ComboBoxWstateChange
//
// An error while writing ("Unable to write to /opt/t/Tarvola.INI") leaves FormClose to the
// guard of closeEvent, which reports it and lets the window close all the same: a settings
// file that cannot be written never traps the user in a window that cannot be closed.

#include <string>

#include "settings/window_settings.h"

namespace tarvola {

class TMainForm;

// The window's settings as the save writes them.
WindowSettings CurrentSettings(const TMainForm& form);
// Applies the settings to the window key by key in the load order; an error in a handler it
// runs ends it at that key.
void ApplySettings(TMainForm& form, const WindowSettings& settings);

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
