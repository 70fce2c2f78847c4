// Every event of the window reaches its handler through the guard, so an error that leaves
// a handler is reported and never crosses Qt's event loop. Unit lists raise their Change()
// only for what the user does; input fields follow every change of their text.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ui/combobox.h"
#include "ui/guard.h"
#include "ui/mainform.h"
#include "ui/spinedit.h"

namespace tarvola {

namespace {

template <typename Handler>
void OnTextChange(TMainForm* form, QLineEdit* field, Handler handler) {
  GuardedConnect(field, &QLineEdit::textChanged, form,
                 [form, field, handler] { (form->*handler)(field); });
}

template <typename Handler>
void OnListChange(TMainForm* form, TComboBox* list, Handler handler) {
  GuardedConnect(list, &TComboBox::Change, form, [form, list, handler] { (form->*handler)(list); });
}

template <typename Handler>
void OnClick(TMainForm* form, QPushButton* button, Handler handler) {
  GuardedConnect(button, &QPushButton::clicked, form,
                 [form, button, handler] { (form->*handler)(button); });
}

template <typename Handler>
void OnTrigger(TMainForm* form, QAction* item, Handler handler) {
  GuardedConnect(item, &QAction::triggered, form,
                 [form, item, handler] { (form->*handler)(item); });
}

}  // namespace

void TMainForm::ConnectHandlers() {
  OnTextChange(this, Length_is, &TMainForm::Length_isChange);
  OnListChange(this, Length_Box1, &TMainForm::Length_Box1Change);
  OnListChange(this, Length_Box2, &TMainForm::Length_Box2Change);
  OnTextChange(this, Square_is, &TMainForm::Square_isChange);
  OnListChange(this, SquareBox1, &TMainForm::Square_isChange);
  OnListChange(this, SquareBox2, &TMainForm::Square_isChange);
  OnTextChange(this, Mass_is, &TMainForm::Mass_isChange);
  OnListChange(this, MassBox_1, &TMainForm::MassBox_1Change);
  OnListChange(this, MassBox_2, &TMainForm::MassBox_2Change);
  OnTextChange(this, Speed_is, &TMainForm::Speed_isChange);
  OnListChange(this, SpeedBox1_1, &TMainForm::SpeedBox1_1Change);
  OnListChange(this, SpeedBox1_2, &TMainForm::SpeedBox1_2Change);
  OnListChange(this, SpeedBox2_1, &TMainForm::SpeedBox2_1Change);
  OnListChange(this, SpeedBox2_2, &TMainForm::SpeedBox2_2Change);

  OnTextChange(this, Edit_d, &TMainForm::Edit_dChange);
  OnTextChange(this, Edit_m, &TMainForm::Edit_mChange);
  OnTextChange(this, Edit_s, &TMainForm::Edit_sChange);
  OnTextChange(this, Edit_rad, &TMainForm::Edit_radChange);
  OnTextChange(this, P1, &TMainForm::P1Change);
  OnTextChange(this, P2, &TMainForm::P2Change);
  OnTextChange(this, P3, &TMainForm::P3Change);
  OnTextChange(this, Edit_arab, &TMainForm::Edit_arabChange);
  OnTextChange(this, Edit_rim_is, &TMainForm::Edit_rim_isChange);

  OnClick(this, BitBtn2, &TMainForm::BitBtn2Click);
  GuardedConnect(Okrugl_do, &TSpinEdit::Change, this, [this] { Okrugl_doChange(Okrugl_do); });

  OnClick(this, Button2, &TMainForm::Button2Click);
  OnTrigger(this, timerstart1, &TMainForm::timerstart1Click);
  GuardedConnect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });

  OnListChange(this, ComboBoxWstate, &TMainForm::ComboBoxWstateChange);
  // The tick's handler runs on the user's click and on a change made by the program alike.
  GuardedConnect(Check_top, &QCheckBox::toggled, this, [this] { Check_topClick(Check_top); });
  OnClick(this, SpeedButtonColor, &TMainForm::SpeedButtonColorClick);
  OnClick(this, SpeedButtonHelp, &TMainForm::SpeedButtonHelpClick);

  OnClick(this, BitBtn1, &TMainForm::BitBtn1Click);
  OnTrigger(this, N21, &TMainForm::N21Click);
}

}  // namespace tarvola
