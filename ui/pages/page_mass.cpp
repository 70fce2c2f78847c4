// The mass page, a conversion page (unitlists.cpp) from one unit of mass to another.

#include <QLineEdit>
#include <QString>
#include <optional>

#include "core/conversion.h"
#include "ui/app/guard.h"
#include "ui/widgets/combobox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/mainform.h"

namespace tarvola {

// Creates the mass sheet and sends a change of the value or of either unit through one
// recalculation, which takes a factor for each side.
TMainForm::TabSegment TMainForm::BuildMassPage() {
  TabSheet3 = MakeSheet(Page::Mass, "Масса");
  BuildConversionPage(TabSheet3,
                      {"Mass_is", "MassBox_1", "Mass_res", "MassBox_2", "Масса", "", "массы"}, {},
                      DesignFont("MS Sans Serif", 13), {Mass_is, MassBox_1, Mass_res, MassBox_2});
  // Each list follows its own field here, whereas the area page returns both fields before its
  // lists.
  return {Mass_is, MassBox_1, Mass_res, MassBox_2};
}

void TMainForm::ConnectMassPage() {
  ConnectConversionPage(Mass_is, MassBox_1, MassBox_2, &TMainForm::Mass_isChange,
                        &TMainForm::MassBox_1Change, &TMainForm::MassBox_2Change);
}

void TMainForm::RecalcMass() {
  // MassFactor needs only the side, 1 or 2, with no ListKind as LinearFactor has.
  RecalcConversion(
      Mass_is, Mass_res, ConvertMass, [this] { return MassFactor(1); },
      [this] { return MassFactor(2); });
}

// The sender is ignored: whichever widget changed, the whole result is worked out again.
void TMainForm::Mass_isChange(QObject*) { RecalcMass(); }
void TMainForm::MassBox_1Change(QObject*) { RecalcMass(); }
void TMainForm::MassBox_2Change(QObject*) { RecalcMass(); }

}  // namespace tarvola
