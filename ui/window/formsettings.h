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

#include <QObject>
#include <string>

#include "settings/window_settings.h"

class QEvent;

namespace tarvola {

class TMainForm;

// The window's settings as the save writes them.
WindowSettings CurrentSettings(const TMainForm& form);
// Applies the settings to the window key by key in the load order; an error in a handler it
// runs ends it at that key.
void ApplySettings(TMainForm& form, const WindowSettings& settings);

// The window's settings kept current while it runs, for the saves that come without a close
// (ui/app/sessionend.h): a lost display leaves no window to ask, and a window another program
// destroyed answers with a frame it no longer has. Read again from the window just after
// anything that can change them: the user's input anywhere in the program, a repaint (a page
// shown, a list or the spin edit redrawn, the colour painted), and the window's move, resize,
// change of state or of palette; the reads of one pass of the event loop are taken together.
//
//   KeptSettings kept(*MainForm);   // kept.Value() == CurrentSettings(*MainForm)
//   Ctrl+Tab, then the event loop runs: kept.Value().page == "TabSheet2"
class KeptSettings : public QObject {
 public:
  explicit KeptSettings(TMainForm& form);
  const WindowSettings& Value() const { return value_; }
  // Reads the window now; for when the window is known to have its display.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TMainForm& form_;
  WindowSettings value_;
  bool refreshDue_ = false;
};

// The files of the application's seams (ui/app/seams.h), so that a test window never reads or
// writes the file beside its test program. The file the load reads: Tarvola.INI beside the
// running executable ("/opt/t/Tarvola" -> "/opt/t/Tarvola.INI") or, where that cannot be
// written, the user's own copy (settings/settings_path.h).
std::string SettingsFilePath();
// The file the save writes, the same choice made afresh; a user's first save creates the
// user's copy, starting from a read-only file beside the executable.
std::string SettingsFileForSaving();

}  // namespace tarvola
