// The rounding control: the button that toggles rounding, the number of places, and the
// refresh of every page that formats with RoundFormat. Both controls are children of the
// window beside the pages, so they show on every page.
//
// Rounding is on exactly when Okrugl_do is shown, exactly when BitBtn2's caption is bold and
// the button pressed, and exactly when RoundFormat is not empty. Each handler sets the whole
// state first and only then refreshes the pages, so an error in one recompute (which ends the
// refresh, leaving the later pages in the old style) finds the state already complete.

#include <QFont>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <string>

#include "ui/app/guard.h"
#include "ui/widgets/spinedit.h"
#include "ui/window/mainform.h"

namespace tarvola {

namespace {

// The button shows the state twice: its caption bold alone (or no style at all) for the eye,
// and held down, as a toggle button, for the accessibility layer: Qt reports a checkable button
// with its checked state, so a screen reader says whether rounding is on.
void ShowRoundingState(TBitBtn* button, bool on) {
  QFont font = button->font();
  font.setBold(on);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  button->setFont(font);
  button->setChecked(on);
}

}  // namespace

void TMainForm::BuildRoundingControls() {
  BitBtn2 = MakeButton(this, "BitBtn2", "Округлить до:", 590, 30, 101, 26, "Округлить до");
  BitBtn2->setFont(DesignFont("Small Fonts", 12));
  BitBtn2->setCheckable(true);  // a toggle button, held down while rounding is on

  Okrugl_do = new TSpinEdit(this);
  Okrugl_do->setObjectName("Okrugl_do");
  Place(Okrugl_do, 700, 30, 46, 26);
  Okrugl_do->setAccessibleName(QString::fromUtf8("Число знаков после запятой"));
  Okrugl_do->hide();
}

void TMainForm::ConnectRoundingControls() {
  GuardedConnect(BitBtn2, &QPushButton::clicked, this, &TMainForm::BitBtn2Click);
  GuardedConnect(Okrugl_do, &TSpinEdit::Change, this, &TMainForm::Okrugl_doChange);
}

void TMainForm::RecalcAll() {
  for (const PageParts& parts : Pages()) {
    if (parts.recalc) (this->*parts.recalc)();
  }
}

void TMainForm::BitBtn2Click(QObject*) {
  if (Okrugl_do->Visible()) {
    ShowRoundingState(BitBtn2, false);
    Okrugl_do->hide();
    RoundFormat.clear();
    RecalcAll();
  } else {
    ShowRoundingState(BitBtn2, true);
    Okrugl_do->show();
    // Called directly, so its error reaches the same guard as this click.
    Okrugl_doChange(Okrugl_do);
  }
}

// Runs on every change of the places, shown or hidden: the settings set the places before
// they switch rounding on or off. The spin edit's value is always inside its range while
// the user types beyond it; the clamp keeps the format within 17 places whatever holds it.
void TMainForm::Okrugl_doChange(QObject*) {
  const int places = std::clamp(Okrugl_do->Value(), 0, Okrugl_do->MaxValue());
  RoundFormat = "0." + std::string(static_cast<std::size_t>(places), '#');
  RecalcAll();
}

}  // namespace tarvola
