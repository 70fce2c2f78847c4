// The length page: a value and its unit above, the result and its unit below. Each change of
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

void TMainForm::BuildLengthPage() {
  QWidget* page = TabSheet2;
  const QFont list = DesignFont("MS Sans Serif", 13);
  Length_is = MakeEdit(page, "Length_is", 15, 5, 256, 28, 17, "Длина: значение");
  Length_Box1 = MakeList(page, "Length_Box1", 285, 5, 286, 24, list, "Длина: единица значения",
                         "Единица длины, в которой введено значение");
  Length_res = MakeResult(page, "Length_res", 15, 38, 256, 28, 17, "Длина: результат");
  Length_Box2 = MakeList(page, "Length_Box2", 285, 38, 286, 24, list, "Длина: единица результата",
                         "Единица длины, в которую переводится значение");
}

void TMainForm::ConnectLengthPage() {
  GuardedConnect(Length_is, &QLineEdit::textChanged, this, &TMainForm::Length_isChange);
  GuardedConnect(Length_Box1, &TComboBox::Change, this, &TMainForm::Length_Box1Change);
  GuardedConnect(Length_Box2, &TComboBox::Change, this, &TMainForm::Length_Box2Change);
}

void TMainForm::RecalcLength() {
  const auto r = ConvertLength(
      Length_is->text().toStdString(), DecimalSeparator(), [this] { return LinearFactor(1, 1); },
      [this] { return LinearFactor(2, 1); });
  WriteResult(Length_res, r);
}

void TMainForm::Length_isChange(QObject*) { RecalcLength(); }
void TMainForm::Length_Box1Change(QObject*) { RecalcLength(); }
void TMainForm::Length_Box2Change(QObject*) { RecalcLength(); }

}  // namespace tarvola
