// The length page, a conversion page (unitlists.cpp) from one unit of length to another.

#include <QLineEdit>
#include <QString>
#include <optional>

#include "core/conversion.h"
#include "ui/app/guard.h"
#include "ui/widgets/combobox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/mainform.h"

namespace tarvola {

// Creates the length sheet with its value, result and two unit lists, then routes a change in the
// field or either list to one recalculation.
TMainForm::TabSegment TMainForm::BuildLengthPage() {
  TabSheet2 = MakeSheet(Page::Length, "Длина");
  BuildConversionPage(
      TabSheet2, {"Length_is", "Length_Box1", "Length_res", "Length_Box2", "Длина", "", "длины"},
      {}, DesignFont("MS Sans Serif", 13), {Length_is, Length_Box1, Length_res, Length_Box2});
  return {Length_is, Length_Box1, Length_res, Length_Box2};
}

void TMainForm::ConnectLengthPage() {
  // Passes on the widgets held in the members, so BuildLengthPage must have run first.
  ConnectConversionPage(Length_is, Length_Box1, Length_Box2, &TMainForm::Length_isChange,
                        &TMainForm::Length_Box1Change, &TMainForm::Length_Box2Change);
}

void TMainForm::RecalcLength() {
  // The factor lookups go in as callables, so neither is run here; ListKind::Length separates them
  // from the area page's use of the same LinearFactor.
  RecalcConversion(
      Length_is, Length_res, ConvertLength, [this] { return LinearFactor(1, ListKind::Length); },
      [this] { return LinearFactor(2, ListKind::Length); });
}

void TMainForm::Length_isChange(QObject*) { RecalcLength(); }
void TMainForm::Length_Box1Change(QObject*) { RecalcLength(); }
void TMainForm::Length_Box2Change(QObject*) { RecalcLength(); }

}  // namespace tarvola
