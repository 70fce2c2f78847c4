#include "ui/window/formsettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "settings/file_replace.h"
#include "settings/settings_path.h"
#include "ui/app/seams.h"
#include "ui/window/mainform.h"

namespace tarvola {
namespace {

int WindowStateOf(const TMainForm& form) {
  const Qt::WindowStates state = form.windowState();
  if (state & Qt::WindowMinimized) return kStateMinimised;
  if (state & Qt::WindowMaximized) return kStateMaximised;
  return kStateNormal;
}

void SetWindowStateOf(TMainForm& form, int state) {
  Qt::WindowStates qtState = form.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == kStateMinimised) qtState |= Qt::WindowMinimized;
  if (state == kStateMaximised) qtState |= Qt::WindowMaximized;
  form.setWindowState(qtState);
}

void SetCheckTop(TMainForm& form, bool ticked) {
  if (form.Check_top->isChecked() == ticked) return;
  // The tick's handler runs in this call, so that an error in it ends the load like any
  // other step, whatever signal the tick is wired through.
  {
    const QSignalBlocker blocker(form.Check_top);
    form.Check_top->setChecked(ticked);
  }
  form.Check_topClick(form.Check_top);
}

void SetActivePageName(TMainForm& form, const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  for (int i = 0; i < form.PageControl1->PageCount(); ++i) {
    if (form.PageControl1->Page(i)->objectName() == wanted) {
      form.PageControl1->SetActivePageIndex(i);
      return;
    }
  }
}

SettingsLocation CurrentSettingsLocation() {
  return LocateSettings(SettingsPathFor(QCoreApplication::applicationFilePath().toStdString()),
                        UserConfigHome());
}

}  // namespace

std::string LocatedSettingsFile() {
  const SettingsLocation location = CurrentSettingsLocation();
  // Until the user's own copy exists the load reads (and cleans beside) the starting point,
  // so what a first save killed part way left in the user's folder is removed here.
  if (location.file != FileToRead(location)) RemoveStaleTemporaryFiles(location.file);
  return FileToRead(location);
}

std::string LocatedSettingsFileForSaving() {
  const SettingsLocation location = CurrentSettingsLocation();
  PrepareForSaving(location);
  return location.file;
}

std::string SettingsFilePath() { return CurrentSeams().settingsToRead(); }

std::string SettingsFileForSaving() { return CurrentSeams().settingsToSave(); }

WindowSettings CurrentSettings(const TMainForm& form) {
  WindowSettings current;
  current.windowState = WindowStateOf(form);
  current.bounds = {
      .top = form.Top(), .left = form.Left(), .height = form.Height(), .width = form.Width()};
  // The settings value itself, not the painted colour, so that a system colour such as the
  // button face is written back as the value it was read as.
  current.color = form.ColorValue();
  for (UnitList list : kUnitLists) current.List(list) = form.UnitListBox(list)->ItemIndex();
  current.formStyle = form.FormStyle();
  current.places = SpinTextValue(form.Okrugl_do->Text().toStdString());
  current.rounding = form.Okrugl_do->Visible();
  const TTabSheet* page = form.PageControl1->ActivePage();
  current.page = page ? page->objectName().toStdString() : std::string();
  current.align = form.ComboBoxWstate->ItemIndex();
  return current;
}

KeptSettings::KeptSettings(TMainForm& form) : QObject(&form), form_(form) {
  Refresh();
  QCoreApplication::instance()->installEventFilter(this);
}

void KeptSettings::Refresh() {
  refreshDue_ = false;
  value_ = CurrentSettings(form_);
}

bool KeptSettings::eventFilter(QObject* watched, QEvent* event) {
  bool mayChange = false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::Paint:
      mayChange = true;
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::PaletteChange:
    case QEvent::Show:
    case QEvent::Hide:
      mayChange = watched == &form_;
      break;
    default:
      break;
  }
  // The event is still to be handled: the window is read once it has been, and once for all
  // the events of the same pass (the clock's repaint every second, a page's many fields).
  if (mayChange && !refreshDue_) {
    refreshDue_ = true;
    QTimer::singleShot(0, this, [this] {
      if (refreshDue_) Refresh();
    });
  }
  return false;
}

void ApplySettings(TMainForm& form, const WindowSettings& settings) {
  SetWindowStateOf(form, settings.windowState);
  // A maximised window is not given bounds: restored, it takes those of a first start. The
  // layout's own, scaled to the screen, are lower than the pages' second rows need.
  const WindowSettings::Bounds b = settings.bounds.value_or(WindowSettings::Bounds{});
  form.SetBounds(b.left, b.top, b.width, b.height);
  form.SetColorValue(settings.color);
  form.RoundFormat.clear();
  for (UnitList list : kUnitLists) form.UnitListBox(list)->SetItemIndex(settings.List(list));

  form.SetFormStyle(settings.formStyle);
  SetCheckTop(form, settings.formStyle == fsStayOnTop);

  form.Okrugl_do->SetValue(settings.places);
  // The window starts with rounding off: the first click always switches it on (building
  // RoundFormat from the places just set), a second one switches it off again.
  form.BitBtn2Click(form.BitBtn2);
  if (!settings.rounding) form.BitBtn2Click(form.BitBtn2);

  if (!settings.page.empty()) SetActivePageName(form, settings.page);

  form.ComboBoxWstate->SetItemIndex(settings.align);
  form.ComboBoxWstateChange(form.ComboBoxWstate);
}

void TMainForm::LoadSettings() {
  const std::string path = SettingsFilePath();
  // What saves killed mid-write left behind; a copy saving right now keeps its file.
  RemoveStaleTemporaryFiles(path);
  ApplySettings(*this, ReadWindowSettings(path, WindowStateOf(*this)));
}

void TMainForm::FormClose(QObject*, TCloseAction&) {
  WriteWindowSettings(SettingsFileForSaving(), CurrentSettings(*this));
}

}  // namespace tarvola
