// The speed page: a value with its distance and time units above, the result with its units
// below. Each change of the field or of any list recomputes the page; the arithmetic and its
// errors live in core/conversion.h, the unit lists and their lookups in unitlists.cpp.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <optional>

#include "core/conversion.h"
#include "core/units.h"
#include "ui/combobox.h"
#include "ui/guard.h"
#include "ui/mainform.h"

namespace tarvola {

namespace {

// The knot is a mile per hour: its side's time list is set to the hour and hidden with the
// slash; any other distance shows them again, the time list keeping what it holds.
void ApplyKnotRule(TComboBox* distance, TComboBox* time, QLabel* slash) {
  if (distance->ItemIndex() == kKnotIndex) {
    time->SetItemIndex(kHourIndex);
    time->hide();
    slash->hide();
  } else {
    time->show();
    slash->show();
  }
}

}  // namespace

void TMainForm::BuildSpeedPage() {
  QWidget* page = TabSheet4;
  const QFont window = font();
  const QFont slash = DesignFont("MS Sans Serif", 30, true);
  Speed_is = MakeEdit(page, "Speed_is", 12, 5, 219, 28, 17, "Скорость: значение");
  SpeedBox1_1 = MakeList(page, "SpeedBox1_1", 240, 5, 223, 24, window,
                         "Скорость: единица расстояния значения",
                         "Единица расстояния скорости, в которой введено значение");
  Lab3 = MakeLabel(page, "Lab3", 465, -5, 10, 36, QString::fromUtf8("/"), slash);
  SpeedBox1_2 =
      MakeList(page, "SpeedBox1_2", 475, 5, 96, 24, window, "Скорость: единица времени значения",
               "Единица времени скорости, в которой введено значение");
  Speed_res = MakeResult(page, "Speed_res", 12, 38, 219, 28, 17, "Скорость: результат");
  SpeedBox2_1 = MakeList(page, "SpeedBox2_1", 240, 42, 223, 24, window,
                         "Скорость: единица расстояния результата",
                         "Единица расстояния скорости, в которую переводится значение");
  Lab4 = MakeLabel(page, "Lab4", 465, 30, 10, 36, QString::fromUtf8("/"), slash);
  SpeedBox2_2 =
      MakeList(page, "SpeedBox2_2", 475, 42, 96, 24, window, "Скорость: единица времени результата",
               "Единица времени скорости, в которую переводится значение");
}

void TMainForm::ConnectSpeedPage() {
  GuardedConnect(Speed_is, &QLineEdit::textChanged, this, &TMainForm::Speed_isChange);
  GuardedConnect(SpeedBox1_1, &TComboBox::Change, this, &TMainForm::SpeedBox1_1Change);
  GuardedConnect(SpeedBox1_2, &TComboBox::Change, this, &TMainForm::SpeedBox1_2Change);
  GuardedConnect(SpeedBox2_1, &TComboBox::Change, this, &TMainForm::SpeedBox2_1Change);
  GuardedConnect(SpeedBox2_2, &TComboBox::Change, this, &TMainForm::SpeedBox2_2Change);
}

void TMainForm::RecalcSpeed() {
  // Before the empty-input test, so choosing or leaving the knot shows or hides the time
  // lists even while nothing is typed.
  ApplyKnotRule(SpeedBox1_1, SpeedBox1_2, Lab3);
  ApplyKnotRule(SpeedBox2_1, SpeedBox2_2, Lab4);
  const auto r = ConvertSpeed(
      Speed_is->text().toStdString(), DecimalSeparator(), [this] { return LinearFactor(1, 2); },
      [this] { return TimeFactor(1); }, [this] { return LinearFactor(2, 2); },
      [this] { return TimeFactor(2); });
  WriteResult(Speed_res, r);
}

void TMainForm::Speed_isChange(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox1_1Change(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox1_2Change(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox2_1Change(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox2_2Change(QObject*) { RecalcSpeed(); }

}  // namespace tarvola
