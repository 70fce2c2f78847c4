// The options page: docking, staying on top, the window's colour and the help dialog.
// To be filled: the docking list's items and the four handlers.

#include "ui/mainform.h"

namespace tarvola {

void TMainForm::ComboBoxWstateChange(QObject*) {}
void TMainForm::Check_topClick(QObject*) {}
void TMainForm::SpeedButtonColorClick(QObject*) {}
void TMainForm::SpeedButtonHelpClick(QObject*) {}

}  // namespace tarvola
