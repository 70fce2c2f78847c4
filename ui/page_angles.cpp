// The angles page: degrees, minutes and seconds to radians (upper row) and back (lower row).
// The arithmetic and the order of the steps are in core/angles.h; here the window reads its
// fields, makes the minutes and seconds checks and writes the results.

#include <QSignalBlocker>
#include <string>

#include "core/angles.h"
#include "core/numtext.h"
#include "ui/application.h"
#include "ui/mainform.h"

namespace tarvola {

namespace {

// Puts "0" into a field as a program-made change: when the text really changes, the field's
// change handler runs at once, inside this call, so a pass it starts ends before the caller
// goes on and an error in it ends the caller too (reported once, by the one guard).
void ResetToZero(TMainForm* form, TEdit* field, void (TMainForm::*handler)(QObject*)) {
  const QString zero = QStringLiteral("0");
  if (field->text() == zero) return;
  {
    const QSignalBlocker quiet(field);
    field->setText(zero);
  }
  (form->*handler)(field);
}

}  // namespace

void TMainForm::RecalcDmsToRad() {
  const char separator = DecimalSeparator();
  const double degrees = AngleFieldValue(Edit_d->text().toStdString(), separator);
  const double minutes = AngleFieldValue(Edit_m->text().toStdString(), separator);
  const double seconds = AngleFieldValue(Edit_s->text().toStdString(), separator);
  bool failed = false;
  if (!ArcPartInRange(minutes)) {
    ShowMessage(kMinutesRangeMessage);
    ResetToZero(this, Edit_m, &TMainForm::Edit_mChange);
    failed = true;
  }
  // Checked on the value this pass read, whatever the minutes check did.
  if (!ArcPartInRange(seconds)) {
    ShowMessage(kSecondsRangeMessage);
    ResetToZero(this, Edit_s, &TMainForm::Edit_sChange);
    failed = true;
  }
  // Also in a failed pass: an overflow of this pass's own values is still an error.
  const double radians = DmsToRadians(degrees, minutes, seconds);
  // A failed pass leaves the result to the pass its reset started.
  if (failed) return;
  Edit_rad_res->setText(QString::fromStdString(FormatFloat(RoundFormat, radians, separator)));
}

void TMainForm::RecalcRadToDms() {
  const char separator = DecimalSeparator();
  const Dms angle = RadiansToDms(AngleFieldValue(Edit_rad->text().toStdString(), separator));
  Edit_dms_res->setText(QString::fromStdString(DmsText(angle, RoundFormat, separator)));
}

void TMainForm::Edit_dChange(QObject*) { RecalcDmsToRad(); }
void TMainForm::Edit_mChange(QObject*) { RecalcDmsToRad(); }
void TMainForm::Edit_sChange(QObject*) { RecalcDmsToRad(); }
void TMainForm::Edit_radChange(QObject*) { RecalcRadToDms(); }

}  // namespace tarvola
