// The options page: docking, staying on top, the window's colour and the help dialog. Each
// choice takes effect at once.

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QString>

#include "ui/accessibility/accessible_widgets.h"
#include "ui/app/guard.h"
#include "ui/dialogs/colordialog.h"
#include "ui/dialogs/whatsnew.h"
#include "ui/widgets/combobox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/mainform.h"

namespace tarvola {

TMainForm::TabSegment TMainForm::BuildOptionsPage() {
  TabSheet6 = MakeSheet(Page::Options, "Опции");
  QWidget* page = TabSheet6;
  SpeedButtonColor = new QPushButton(QString::fromUtf8("Цвет программы"), page);
  SpeedButtonColor->setObjectName("SpeedButtonColor");
  Place(SpeedButtonColor, 35, 5, 155, 26);
  SpeedButtonColor->setFocusPolicy(Qt::NoFocus);
  SpeedButtonColor->setAccessibleName(QString::fromUtf8("Опции: цвет программы"));
  SpeedButtonHelp = new QPushButton(QString::fromUtf8("Справка"), page);
  SpeedButtonHelp->setObjectName("SpeedButtonHelp");
  Place(SpeedButtonHelp, 35, 35, 155, 26);
  SpeedButtonHelp->setFocusPolicy(Qt::NoFocus);
  SpeedButtonHelp->setAccessibleName(QString::fromUtf8("Опции: справка"));
  LabelTr_1 = MakeLabel(page, "LabelTr_1", 260, 15, 36, 16, QString::fromUtf8("Окно:"), font());
  ComboBoxWstate = MakeList(page, "ComboBoxWstate", 305, 10, 191, 24, font(), "Опции: окно",
                            "Положение окна на экране");
  ComboBoxWstate->addItems(
      {QString::fromUtf8("Вверху"), QString::fromUtf8("Внизу"), QString::fromUtf8("Обычное")});
  // The designed text, with no item selected until the settings choose one.
  ComboBoxWstate->SetItemIndex(-1);
  ComboBoxWstate->setEditText(QString::fromUtf8("ComboBoxWstate"));
  LabelTr_1->setBuddy(ComboBoxWstate);  // "Окно:" labels the list for a screen reader
  Check_top = new QCheckBox(QString::fromUtf8("Поверх остальных"), page);
  Check_top->setObjectName("Check_top");
  Place(Check_top, 305, 45, 176, 16);
  Check_top->setChecked(true);
  Check_top->setAccessibleName(QString::fromUtf8("Опции: поверх остальных"));
  // The help button takes no focus, as designed; F1 reaches it from any page instead.
  HelpKey = MakeMenuItem("HelpKey", "справка", Qt::Key_F1);
  SetAccessibleKeyBinding(SpeedButtonHelp, HelpKey->shortcut());
  // The colour button takes no focus either; F3 reaches it from any page.
  ColorKey = MakeMenuItem("ColorKey", "цвет", Qt::Key_F3);
  SetAccessibleKeyBinding(SpeedButtonColor, ColorKey->shortcut());
  // Not on the page: the dialog the colour button runs.
  ColorDialogTr = new TColorDialog(this);
  ColorDialogTr->setObjectName("ColorDialogTr");
  return {ComboBoxWstate, Check_top};
}

void TMainForm::ConnectOptionsPage() {
  GuardedConnect(ComboBoxWstate, &TComboBox::Change, this, &TMainForm::ComboBoxWstateChange);
  // The tick's handler runs on the user's click and on a change made by the program alike.
  GuardedConnect(Check_top, &QCheckBox::toggled, this, &TMainForm::Check_topClick);
  GuardedConnect(SpeedButtonColor, &QPushButton::clicked, this, &TMainForm::SpeedButtonColorClick);
  GuardedConnect(SpeedButtonHelp, &QPushButton::clicked, this, &TMainForm::SpeedButtonHelpClick);
  GuardedConnect(HelpKey, &QAction::triggered, this, &TMainForm::SpeedButtonHelpClick);
  GuardedConnect(ColorKey, &QAction::triggered, this, &TMainForm::SpeedButtonColorClick);
}

void TMainForm::ComboBoxWstateChange(QObject*) {
  // The item index is the docking: 0 along the top, 1 along the bottom, 2 free where the
  // window stands. No selection (typed text, an out-of-range stored index) changes nothing.
  switch (ComboBoxWstate->ItemIndex()) {
    case 0:
      SetAlign(alTop);
      break;
    case 1:
      SetAlign(alBottom);
      break;
    case 2:
      SetAlign(alNone);
      break;
    default:
      break;
  }
}

void TMainForm::Check_topClick(QObject*) {
  SetFormStyle(Check_top->isChecked() ? fsStayOnTop : fsNormal);
}

void TMainForm::SpeedButtonColorClick(QObject*) {
  // The dialog opens with its own last confirmed colour, not the window's.
  if (ColorDialogTr->Execute()) SetColorValue(ColorDialogTr->Color());
}

void TMainForm::SpeedButtonHelpClick(QObject*) {
  // The window's own dialog, made with it as its owner at start-up, reopens on the page it was
  // closed on; a window that was given none makes its own.
  auto* help = findChild<TWhats_new*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help) help = new TWhats_new(this);
  help->exec();
}

}  // namespace tarvola
