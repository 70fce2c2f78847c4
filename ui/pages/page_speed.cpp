// The speed page: a value with its distance and time units above, the result with its units
// below. Each change of the field or of any list recomputes the page; the arithmetic and its
// errors live in core/conversion.h, the unit lists and their lookups in unitlists.cpp.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <optional>

#include "core/conversion.h"
#include "core/units.h"
#include "ui/app/guard.h"
#include "ui/widgets/combobox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/mainform.h"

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

TMainForm::TabSegment TMainForm::BuildSpeedPage() {
  TabSheet4 = MakeSheet(Page::Speed, "Скорость");
  QWidget* page = TabSheet4;
  const QFont window = font();
  BuildConversionPage(
      page,
      {"Speed_is", "SpeedBox1_1", "Speed_res", "SpeedBox2_1", "Скорость", " расстояния",
       "расстояния скорости"},
      {.fieldLeft = 12, .fieldWidth = 219, .listLeft = 240, .listWidth = 223, .resultListTop = 42},
      window, {Speed_is, SpeedBox1_1, Speed_res, SpeedBox2_1});
  // The second pair: the time lists, each behind a slash.
  const QFont slash = DesignFont("MS Sans Serif", 30, true);
  const UnitListText time{"Скорость", " времени", "времени скорости"};
  Lab3 = MakeLabel(page, "Lab3", 465, -5, 10, 36, QString::fromUtf8("/"), slash);
  SpeedBox1_2 = MakeUnitList(page, "SpeedBox1_2", 475, 5, 96, window, time, false);
  Lab4 = MakeLabel(page, "Lab4", 465, 30, 10, 36, QString::fromUtf8("/"), slash);
  SpeedBox2_2 = MakeUnitList(page, "SpeedBox2_2", 475, 42, 96, window, time, true);
  return {Speed_is, SpeedBox1_1, SpeedBox1_2, Speed_res, SpeedBox2_1, SpeedBox2_2};
}

void TMainForm::ConnectSpeedPage() {
  ConnectConversionPage(Speed_is, SpeedBox1_1, SpeedBox2_1, &TMainForm::Speed_isChange,
                        &TMainForm::SpeedBox1_1Change, &TMainForm::SpeedBox2_1Change);
  GuardedConnect(SpeedBox1_2, &TComboBox::Change, this, &TMainForm::SpeedBox1_2Change);
  GuardedConnect(SpeedBox2_2, &TComboBox::Change, this, &TMainForm::SpeedBox2_2Change);
}

void TMainForm::RecalcSpeed() {
  // Before the empty-input test, so choosing or leaving the knot shows or hides the time
  // lists even while nothing is typed.
  ApplyKnotRule(SpeedBox1_1, SpeedBox1_2, Lab3);
  ApplyKnotRule(SpeedBox2_1, SpeedBox2_2, Lab4);
  const auto r = ConvertSpeed(
      Speed_is->text().toStdString(), DecimalSeparator(),
      [this] { return LinearFactor(1, ListKind::SpeedDistance); }, [this] { return TimeFactor(1); },
      [this] { return LinearFactor(2, ListKind::SpeedDistance); },
      [this] { return TimeFactor(2); });
  WriteResult(Speed_res, r);
}

void TMainForm::Speed_isChange(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox1_1Change(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox1_2Change(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox2_1Change(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox2_2Change(QObject*) { RecalcSpeed(); }

}  // namespace tarvola
