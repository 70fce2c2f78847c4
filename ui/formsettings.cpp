// The window's settings: read from Tarvola.INI (beside the executable, or the user's own copy
// where that folder is protected: settings/settings_path.h) as the first step of
// FormCreate, written back when the window closes (ui/settings_adapter.h maps the keys).
//
// An error while writing ("Unable to write to /opt/t/Tarvola.INI") leaves FormClose to the
// guard of closeEvent, which reports it and lets the window close all the same: a settings
// file that cannot be written never traps the user in a window that cannot be closed.

#include "settings/window_settings.h"
#include "ui/mainform.h"
#include "ui/settings_adapter.h"

namespace tarvola {

void TMainForm::LoadSettings() {
  FormSettings window(*this);
  tarvola::LoadSettings(window, SettingsFilePath());
}

void TMainForm::FormClose(QObject*, TCloseAction&) {
  FormSettings window(*this);
  SaveSettings(window, SettingsFileForSaving());
}

}  // namespace tarvola
