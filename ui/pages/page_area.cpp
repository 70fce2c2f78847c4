// The area page, a conversion page (unitlists.cpp) between square units, each looked up by
// the side of its square.

#include <QLineEdit>
#include <QString>
#include <optional>

#include "core/conversion.h"
#include "ui/app/guard.h"
#include "ui/widgets/combobox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/mainform.h"

namespace tarvola {

TMainForm::TabSegment TMainForm::BuildAreaPage() {
  TabSheet9 = MakeSheet(Page::Area, "Площадь");
  BuildConversionPage(
      TabSheet9, {"Square_is", "SquareBox1", "Square_res", "SquareBox2", "Площадь", "", "площади"},
      {}, DesignFont("MS Sans Serif", 13), {Square_is, SquareBox1, Square_res, SquareBox2});
  return {Square_is, Square_res, SquareBox1, SquareBox2};
}

void TMainForm::ConnectAreaPage() {
  // The field's handler serves both lists too.
  ConnectConversionPage(Square_is, SquareBox1, SquareBox2, &TMainForm::Square_isChange,
                        &TMainForm::Square_isChange, &TMainForm::Square_isChange);
}

void TMainForm::RecalcArea() {
  RecalcConversion(
      Square_is, Square_res, ConvertArea, [this] { return LinearFactor(1, ListKind::Area); },
      [this] { return LinearFactor(2, ListKind::Area); });
}

void TMainForm::Square_isChange(QObject*) { RecalcArea(); }

}  // namespace tarvola
