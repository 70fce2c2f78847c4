// The area page: a value and its unit above, the result and its unit below. Each change of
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

void TMainForm::BuildAreaPage() {
  QWidget* page = TabSheet9;
  const QFont list = DesignFont("MS Sans Serif", 13);
  Square_is = MakeEdit(page, "Square_is", 15, 5, 256, 28, 17, "Площадь: значение");
  SquareBox1 = MakeList(page, "SquareBox1", 285, 5, 286, 24, list, "Площадь: единица значения",
                        "Единица площади, в которой введено значение");
  Square_res = MakeResult(page, "Square_res", 15, 38, 256, 28, 17, "Площадь: результат");
  SquareBox2 = MakeList(page, "SquareBox2", 285, 38, 286, 24, list, "Площадь: единица результата",
                        "Единица площади, в которую переводится значение");
}

void TMainForm::ConnectAreaPage() {
  // The field's handler serves both lists too.
  GuardedConnect(Square_is, &QLineEdit::textChanged, this, &TMainForm::Square_isChange);
  GuardedConnect(SquareBox1, &TComboBox::Change, this, &TMainForm::Square_isChange);
  GuardedConnect(SquareBox2, &TComboBox::Change, this, &TMainForm::Square_isChange);
}

void TMainForm::RecalcArea() {
  const auto r = ConvertArea(
      Square_is->text().toStdString(), DecimalSeparator(), [this] { return LinearFactor(1, 3); },
      [this] { return LinearFactor(2, 3); });
  WriteResult(Square_res, r);
}

void TMainForm::Square_isChange(QObject*) { RecalcArea(); }

}  // namespace tarvola
