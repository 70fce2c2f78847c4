// The Roman numerals page: whole numbers to numerals and back.
// To be filled: both handlers.

#include "ui/mainform.h"

namespace tarvola {

void TMainForm::Edit_arabChange(QObject*) {}
void TMainForm::Edit_rim_isChange(QObject*) {}

}  // namespace tarvola
