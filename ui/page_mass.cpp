// The mass page: a value and its unit above, the result and its unit below. Each change of
// the field or of either list recomputes the page; the arithmetic and its errors live in
// core/conversion.h, the unit lists and their lookups in unitlists.cpp.

#include <QLineEdit>
#include <QString>
#include <optional>

#include "core/conversion.h"
#include "ui/combobox.h"
#include "ui/guard.h"
#include "ui/mainform.h"

namespace tarvola {

void TMainForm::BuildMassPage() {
  QWidget* page = TabSheet3;
  const QFont list = DesignFont("MS Sans Serif", 13);
  Mass_is = MakeEdit(page, "Mass_is", 15, 5, 256, 28, 17, "Масса: значение");
  MassBox_1 = MakeList(page, "MassBox_1", 285, 5, 286, 24, list, "Масса: единица значения",
                       "Единица массы, в которой введено значение");
  Mass_res = MakeResult(page, "Mass_res", 15, 38, 256, 28, 17, "Масса: результат");
  MassBox_2 = MakeList(page, "MassBox_2", 285, 38, 286, 24, list, "Масса: единица результата",
                       "Единица массы, в которую переводится значение");
}

void TMainForm::ConnectMassPage() {
  GuardedConnect(Mass_is, &QLineEdit::textChanged, this, &TMainForm::Mass_isChange);
  GuardedConnect(MassBox_1, &TComboBox::Change, this, &TMainForm::MassBox_1Change);
  GuardedConnect(MassBox_2, &TComboBox::Change, this, &TMainForm::MassBox_2Change);
}

void TMainForm::RecalcMass() {
  const auto r = ConvertMass(
      Mass_is->text().toStdString(), DecimalSeparator(), [this] { return MassFactor(1); },
      [this] { return MassFactor(2); });
  WriteResult(Mass_res, r);
}

void TMainForm::Mass_isChange(QObject*) { RecalcMass(); }
void TMainForm::MassBox_1Change(QObject*) { RecalcMass(); }
void TMainForm::MassBox_2Change(QObject*) { RecalcMass(); }

}  // namespace tarvola
