// The unit lists of the length, area, mass and speed pages: their items, the lookup of a
// selection's factor (the unit box when nothing is selected), and the writing of a result.
// The labels and factors themselves live in core/units.h.

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string>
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

// An error never gets here: the field then keeps the text it had.
void TMainForm::WriteResult(TEdit* field, const std::optional<double>& result) {
  field->setText(result
                     ? QString::fromStdString(FormatFloat(RoundFormat, *result, DecimalSeparator()))
                     : QString());
}

}  // namespace tarvola
