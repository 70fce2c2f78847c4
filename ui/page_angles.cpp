// The angles page: degrees, minutes and seconds to radians and back.
// To be filled: the two recomputes and their handlers.

#include "ui/mainform.h"

namespace tarvola {

void TMainForm::RecalcDmsToRad() {}
void TMainForm::RecalcRadToDms() {}

void TMainForm::Edit_dChange(QObject*) {}
void TMainForm::Edit_mChange(QObject*) {}
void TMainForm::Edit_sChange(QObject*) {}
void TMainForm::Edit_radChange(QObject*) {}

}  // namespace tarvola
