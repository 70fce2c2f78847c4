// The angles page: degrees, minutes and seconds to radians (upper row) and back (lower row).
// The arithmetic and the order of the steps are in core/angles.h; here the window builds the
// page, reads its fields, makes the minutes and seconds checks and writes the results.

#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <string>

#include "core/angles.h"
#include "core/numtext.h"
#include "ui/app/application.h"
#include "ui/app/guard.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/mainform.h"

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

TMainForm::TabSegment TMainForm::BuildAnglesPage() {
  TabSheet1 = MakeSheet(Page::Angles, "Гр.м.с <->рад");
  // The caption is cryptic when spoken: the page, and so its tab, is named in words.
  TabSheet1->setAccessibleName(QString::fromUtf8("Углы: градусы, минуты, секунды и радианы"));
  QWidget* page = TabSheet1;
  const QFont mark = DesignFont("MS Sans Serif", 30);
  Edit_d = MakeEdit(page, "Edit_d", 8, 2, 93, 28, 17, "Углы: градусы");
  Label1 = MakeLabel(page, "Label1", 102, -1, 10, 36, QString::fromUtf8("°"), mark);
  Edit_m = MakeEdit(page, "Edit_m", 118, 2, 57, 28, 17, "Углы: минуты");
  Label2 = MakeLabel(page, "Label2", 179, -6, 6, 36, QString::fromUtf8("'"), mark);
  Edit_s = MakeEdit(page, "Edit_s", 190, 2, 49, 28, 17, "Углы: секунды");
  Label3 = MakeLabel(page, "Label3", 243, -6, 11, 36, QString::fromUtf8("\""), mark);
  Edit_rad_res =
      MakeResult(page, "Edit_rad_res", 287, 2, 289, 28, 17, "Углы: результат в радианах");
  Edit_rad = MakeEdit(page, "Edit_rad", 8, 35, 230, 28, 17, "Углы: радианы");
  Label5 = MakeLabel(page, "Label5", 242, 43, 37, 20, QString::fromUtf8("рад."),
                     DesignFont("MS Sans Serif", 17));
  Edit_dms_res = MakeResult(page, "Edit_dms_res", 287, 35, 289, 28, 17,
                            "Углы: результат в градусах, минутах и секундах");
  return {Edit_d, Edit_m, Edit_s, Edit_rad_res, Edit_rad, Edit_dms_res};
}

void TMainForm::ConnectAnglesPage() {
  GuardedConnect(Edit_d, &QLineEdit::textChanged, this, &TMainForm::Edit_dChange);
  GuardedConnect(Edit_m, &QLineEdit::textChanged, this, &TMainForm::Edit_mChange);
  GuardedConnect(Edit_s, &QLineEdit::textChanged, this, &TMainForm::Edit_sChange);
  GuardedConnect(Edit_rad, &QLineEdit::textChanged, this, &TMainForm::Edit_radChange);
}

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

void TMainForm::RecalcAngles() {
  RecalcDmsToRad();
  RecalcRadToDms();
}

void TMainForm::Edit_dChange(QObject*) { RecalcDmsToRad(); }
void TMainForm::Edit_mChange(QObject*) { RecalcDmsToRad(); }
void TMainForm::Edit_sChange(QObject*) { RecalcDmsToRad(); }
void TMainForm::Edit_radChange(QObject*) { RecalcRadToDms(); }

}  // namespace tarvola
