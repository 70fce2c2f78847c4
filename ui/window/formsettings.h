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
// ApplySettings sets the keys in the load order, and later steps rely on the earlier ones: the
// places before the rounding clicks, the lists before the clicks' refresh of the speed page,
// the bounds before the docking. A system colour is kept as such, so that it is written back
// as read.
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

// The files of the application's seams (ui/app/seams.h), so that a test window never reads or
// writes the file beside its test program. The file the load reads: Tarvola.INI beside the
// running executable ("/opt/t/Tarvola" -> "/opt/t/Tarvola.INI") or, where that cannot be
// written, the user's own copy (settings/settings_path.h).
std::string SettingsFilePath();
// The file the save writes, the same choice made afresh; a user's first save creates the
// user's copy, starting from a read-only file beside the executable.
std::string SettingsFileForSaving();

}  // namespace tarvola
