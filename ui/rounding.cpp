// The rounding control: the button that toggles rounding, the number of places, and the
// refresh of every page that formats with RoundFormat.
// To be filled: BitBtn2Click and Okrugl_doChange; RecalcAll already runs the pages in order.

#include "ui/mainform.h"

namespace tarvola {

void TMainForm::RecalcAll() {
  RecalcDmsToRad();
  RecalcRadToDms();
  RecalcLength();
  RecalcArea();
  RecalcMass();
  RecalcSpeed();
  RecalcProportion();
}

void TMainForm::BitBtn2Click(QObject*) {}
void TMainForm::Okrugl_doChange(QObject*) {}

}  // namespace tarvola
