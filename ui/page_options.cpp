// The options page: docking, staying on top, the window's colour and the help dialog. Each
// choice takes effect at once.

#include "ui/mainform.h"
#include "ui/whatsnew.h"

namespace tarvola {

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
  // The one dialog, made at start-up: it reopens on the page it was closed on.
  if (Whats_new) Whats_new->exec();
}

}  // namespace tarvola
