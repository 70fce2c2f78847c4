// The length, area, mass and speed pages: each change of an input field or a unit list
// recomputes the page. The arithmetic and its errors live in core/conversion.h; here the
// window only reads its controls, looks the units up and writes the result.

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <optional>
#include <span>
#include <string_view>

#include "core/conversion.h"
#include "core/numtext.h"
#include "core/units.h"
#include "ui/application.h"
#include "ui/combobox.h"
#include "ui/mainform.h"

namespace tarvola {

namespace {

void Fill(TComboBox* list, std::span<const std::string_view> labels, int selection) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(labels.size()));
  for (const std::string_view label : labels)
    items << QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
  list->addItems(items);  // in one insertion: the list rebuilds its sizes once
  list->SetItemIndex(selection);
}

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

void TMainForm::FillUnitLists() {
  Fill(Length_Box1, LengthLabels(), kInitialLengthIndex);
  Fill(Length_Box2, LengthLabels(), kInitialLengthIndex);
  Fill(SquareBox1, AreaLabels(), kInitialAreaIndex);
  Fill(SquareBox2, AreaLabels(), kInitialAreaIndex);
  Fill(MassBox_1, MassLabels(), kInitialMassIndex);
  Fill(MassBox_2, MassLabels(), kInitialMassIndex);
  Fill(SpeedBox1_1, SpeedDistanceLabels(), kInitialDistanceIndex);
  Fill(SpeedBox2_1, SpeedDistanceLabels(), kInitialDistanceIndex);
  Fill(SpeedBox1_2, TimeLabels(), kInitialTimeIndex);
  Fill(SpeedBox2_2, TimeLabels(), kInitialTimeIndex);
}

void TMainForm::ReportNoUnit() {
  Application->MessageBox("Выберите единицу  измерения из списка", "Ошибка", BoxIcon::Error);
}

double TMainForm::LinearFactor(int BoxSide, int ListKind) {
  TComboBox* list = nullptr;
  switch (ListKind) {
    case 1:
      list = BoxSide == 1 ? Length_Box1 : Length_Box2;
      break;
    case 2:
      list = BoxSide == 1 ? SpeedBox1_1 : SpeedBox2_1;
      break;
    case 3:
      list = BoxSide == 1 ? SquareBox1 : SquareBox2;
      break;
    default:
      break;
  }
  const int index = list ? list->ItemIndex() : -1;
  return LinearFactorOf(index, static_cast<tarvola::ListKind>(ListKind),
                        [this] { ReportNoUnit(); });
}

double TMainForm::MassFactor(int BoxSide) {
  const TComboBox* list = BoxSide == 1 ? MassBox_1 : MassBox_2;
  return MassFactorOf(list->ItemIndex(), [this] { ReportNoUnit(); });
}

double TMainForm::TimeFactor(int BoxSide) {
  const TComboBox* list = BoxSide == 1 ? SpeedBox1_2 : SpeedBox2_2;
  return TimeFactorOf(list->ItemIndex(), [this] { ReportNoUnit(); });
}

namespace {

// Writes a result, or empties the field for an empty input. An error never gets here: the
// field then keeps the text it had.
void WriteResult(QLineEdit* field, const std::optional<double>& result, const std::string& format,
                 char separator) {
  field->setText(result ? QString::fromStdString(FormatFloat(format, *result, separator))
                        : QString());
}

}  // namespace

void TMainForm::RecalcLength() {
  const auto r = ConvertLength(
      Length_is->text().toStdString(), DecimalSeparator(), [this] { return LinearFactor(1, 1); },
      [this] { return LinearFactor(2, 1); });
  WriteResult(Length_res, r, RoundFormat, DecimalSeparator());
}

void TMainForm::RecalcArea() {
  const auto r = ConvertArea(
      Square_is->text().toStdString(), DecimalSeparator(), [this] { return LinearFactor(1, 3); },
      [this] { return LinearFactor(2, 3); });
  WriteResult(Square_res, r, RoundFormat, DecimalSeparator());
}

void TMainForm::RecalcMass() {
  const auto r = ConvertMass(
      Mass_is->text().toStdString(), DecimalSeparator(), [this] { return MassFactor(1); },
      [this] { return MassFactor(2); });
  WriteResult(Mass_res, r, RoundFormat, DecimalSeparator());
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
  WriteResult(Speed_res, r, RoundFormat, DecimalSeparator());
}

void TMainForm::Length_isChange(QObject*) { RecalcLength(); }
void TMainForm::Length_Box1Change(QObject*) { RecalcLength(); }
void TMainForm::Length_Box2Change(QObject*) { RecalcLength(); }
void TMainForm::Square_isChange(QObject*) { RecalcArea(); }
void TMainForm::Mass_isChange(QObject*) { RecalcMass(); }
void TMainForm::MassBox_1Change(QObject*) { RecalcMass(); }
void TMainForm::MassBox_2Change(QObject*) { RecalcMass(); }
void TMainForm::Speed_isChange(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox1_1Change(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox1_2Change(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox2_1Change(QObject*) { RecalcSpeed(); }
void TMainForm::SpeedBox2_2Change(QObject*) { RecalcSpeed(); }

}  // namespace tarvola
