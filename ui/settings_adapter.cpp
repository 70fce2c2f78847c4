/*
 * Carries settings between the main window and the load and save steps. The getters and setters
 * act directly on the form's controls and properties and keep no copy, so a save sees the window
 * as it stands at that moment. The file paths come from one process-wide choice, looked at first
 * on each call, and otherwise from the place of the executable and the user's configuration home.
 */
#include "ui/settings_adapter.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include "settings/settings_path.h"
#include "ui/mainform.h"

namespace tarvola {

namespace {

// An empty string means that no file was chosen. It is returned by reference so that
// SetSettingsFilePath can assign through it.
std::string& ChosenSettingsPath() {
  static std::string path;
  return path;
}

// Worked out afresh on each call. Qt knows the executable's path only once the application object
// exists, so neither path function may be called earlier without a chosen file.
SettingsLocation CurrentSettingsLocation() {
  return LocateSettings(SettingsPathFor(QCoreApplication::applicationFilePath().toStdString()),
                        UserConfigHome());
}

}  // namespace

std::string SettingsFilePath() {
  if (!ChosenSettingsPath().empty()) return ChosenSettingsPath();
  return FileToRead(CurrentSettingsLocation());
}

std::string SettingsFileForSaving() {
  // A chosen file is handed out as it is, without the preparation below.
  if (!ChosenSettingsPath().empty()) return ChosenSettingsPath();
  const SettingsLocation location = CurrentSettingsLocation();
  // Done before the path is returned, so that the caller writes only after the preparation has
  // run.
  PrepareForSaving(location);
  return location.file;
}

void SetSettingsFilePath(std::string path) { ChosenSettingsPath() = std::move(path); }

int FormSettings::WindowState() {
  const Qt::WindowStates state = form_.windowState();
  // Qt can set both flags at once, for a maximised window that was then minimised; tested first,
  // minimised wins.
  if (state & Qt::WindowMinimized) return kStateMinimised;
  if (state & Qt::WindowMaximized) return kStateMaximised;
  return kStateNormal;
}

void FormSettings::SetWindowState(int state) {
  // Only these two flags are cleared, so others, such as full screen, survive. A state that is
  // neither minimised nor maximised leaves both off.
  Qt::WindowStates qtState = form_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == kStateMinimised) qtState |= Qt::WindowMinimized;
  if (state == kStateMaximised) qtState |= Qt::WindowMaximized;
  form_.setWindowState(qtState);
}

int FormSettings::Top() { return form_.Top(); }
void FormSettings::SetTop(int top) { form_.SetTop(top); }
int FormSettings::Left() { return form_.Left(); }
void FormSettings::SetLeft(int left) { form_.SetLeft(left); }
int FormSettings::Height() { return form_.Height(); }
void FormSettings::SetHeight(int height) { form_.SetHeight(height); }
int FormSettings::Width() { return form_.Width(); }
void FormSettings::SetWidth(int width) { form_.SetWidth(width); }

// The settings value itself, not the painted colour, so that a system colour such as the
// button face is written back as the value it was read as.
std::int32_t FormSettings::Color() { return form_.ColorValue(); }
void FormSettings::SetColor(std::int32_t color) { form_.SetColorValue(color); }

void FormSettings::SetRoundFormatEmpty() { form_.RoundFormat.clear(); }

// A new UnitList value needs its case here, as ListIndex and SetListIndex use the returned pointer
// directly.
TComboBox* FormSettings::List(UnitList list) const {
  switch (list) {
    case UnitList::Length_Box1:
      return form_.Length_Box1;
    case UnitList::Length_Box2:
      return form_.Length_Box2;
    case UnitList::SquareBox1:
      return form_.SquareBox1;
    case UnitList::SquareBox2:
      return form_.SquareBox2;
    case UnitList::MassBox_1:
      return form_.MassBox_1;
    case UnitList::MassBox_2:
      return form_.MassBox_2;
    case UnitList::SpeedBox1_1:
      return form_.SpeedBox1_1;
    case UnitList::SpeedBox2_1:
      return form_.SpeedBox2_1;
    case UnitList::SpeedBox1_2:
      return form_.SpeedBox1_2;
    case UnitList::SpeedBox2_2:
      return form_.SpeedBox2_2;
  }
  return nullptr;
}

int FormSettings::ListIndex(UnitList list) { return List(list)->ItemIndex(); }
void FormSettings::SetListIndex(UnitList list, int index) { List(list)->SetItemIndex(index); }

int FormSettings::FormStyle() { return form_.FormStyle(); }
void FormSettings::SetFormStyle(int style) { form_.SetFormStyle(style); }

void FormSettings::SetCheckTop(bool ticked) {
  // An unchanged tick must not run the handler.
  if (form_.Check_top->isChecked() == ticked) return;
  // The tick's handler runs in this call, so that an error in it ends the load like any
  // other step, whatever signal the tick is wired through.
  {
    const QSignalBlocker blocker(form_.Check_top);
    form_.Check_top->setChecked(ticked);
  }
  // Called after the block, with the new tick in place and the box's signals working again.
  form_.Check_topClick(form_.Check_top);
}

void FormSettings::SetSpinValue(int places) { form_.Okrugl_do->SetValue(places); }
// Can differ from the value: with "25" typed and the focus still in the field, this gives "25"
// while the value is 17.
std::string FormSettings::SpinText() { return form_.Okrugl_do->Text().toStdString(); }
bool FormSettings::SpinVisible() { return form_.Okrugl_do->Visible(); }
void FormSettings::BitBtn2Click() { form_.BitBtn2Click(form_.BitBtn2); }

std::string FormSettings::ActivePageName() {
  const TTabSheet* page = form_.PageControl1->ActivePage();
  // With no active page the name is empty.
  return page ? page->objectName().toStdString() : std::string();
}

// The match is exact, case included; a name that no page bears leaves the active page as it was.
void FormSettings::SetActivePageName(std::string_view name) {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (int i = 0; i < form_.PageControl1->PageCount(); ++i) {
    if (form_.PageControl1->Page(i)->objectName() == wanted) {
      form_.PageControl1->SetActivePageIndex(i);
      return;
    }
  }
}

int FormSettings::AlignIndex() { return form_.ComboBoxWstate->ItemIndex(); }
void FormSettings::SetAlignIndex(int index) { form_.ComboBoxWstate->SetItemIndex(index); }
// Separate from SetAlignIndex, because setting the item index runs no handler.
void FormSettings::ComboBoxWstateChange() { form_.ComboBoxWstateChange(form_.ComboBoxWstate); }

}  // namespace tarvola
