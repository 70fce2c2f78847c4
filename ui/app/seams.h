#pragma once
// What stands in for the platform, in one object: the clock, the modal boxes, the colour
// dialog, the settings file's path, the user's locale and the accessibility news of the tab
// strips. The application object owns it (TApplication::Seams); a default-made Seams is the
// real platform, so the running program never sets one up. A test fixture swaps the whole
// object in and out, so a stand-in one test installs can never outlive that test:
//
//   Seams doubles;                                  // the real platform ...
//   doubles.locale = [] { return QLocale(QLocale::Russian); };   // ... but for the locale
//   Seams real = Application->SwapSeams(std::move(doubles));
//   ...                                             // the window reads the Russian locale
//   Application->SwapSeams(std::move(real));

#include <QColor>
#include <QLocale>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/app/clock.h"
#include "ui/dialogs/messageboxes.h"

class QAccessibleEvent;
class QWidget;

namespace tarvola {

// Runs the colour dialog modally, owned by the owner, with a colour preselected; the confirmed
// colour, or nothing when the user cancelled.
using ColorDialogRunner =
    std::function<std::optional<QColor>(const QColor& preselected, QWidget* owner)>;
// The real one: a QColorDialog parented to the owner, so a stay-on-top window never hides it.
std::optional<QColor> RunColorDialog(const QColor& preselected, QWidget* owner);

// Where the running program keeps its settings (ui/window/formsettings.h): the file it reads, and
// the file it saves to, which may first create the user's own copy.
std::string LocatedSettingsFile();
std::string LocatedSettingsFileForSaving();

// Hands an accessibility event to the platform bridge (which drops it unless a screen reader
// listens).
void DeliverToScreenReader(QAccessibleEvent* event);

struct Seams {
  // Today's date and the time of day.
  std::unique_ptr<Clock> clock = std::make_unique<LocalClock>();
  // Every ShowMessage, MessageBox and error report.
  std::unique_ptr<MessageBoxes> boxes = std::make_unique<QtMessageBoxes>();
  // The options page's colour dialog.
  ColorDialogRunner runColorDialog = RunColorDialog;
  // The file the main window's settings are read from, and the one they are saved to.
  std::function<std::string()> settingsToRead = LocatedSettingsFile;
  std::function<std::string()> settingsToSave = LocatedSettingsFileForSaving;
  // The user's regional settings, read when the window is made and whenever the system
  // announces a change.
  std::function<QLocale()> locale = [] { return QLocale::system(); };
  // Where the tab strips' and the window's notification's news for a screen reader goes.
  std::function<void(QAccessibleEvent*)> accessibilityEvents = DeliverToScreenReader;
};

// The seams of the application object, or the real platform's while there is none (a widget
// used on its own).
Seams& CurrentSeams();

}  // namespace tarvola
