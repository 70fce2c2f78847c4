// The proportion page: the rule of three in percent form.
// To be filled: the recompute and its handlers.

#include "ui/mainform.h"

namespace tarvola {

void TMainForm::RecalcProportion() {}

void TMainForm::P1Change(QObject*) {}
void TMainForm::P2Change(QObject*) {}
void TMainForm::P3Change(QObject*) {}

}  // namespace tarvola
