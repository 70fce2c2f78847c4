#include "ui/spinedit.h"

namespace tarvola {

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(0, 17);
  setSingleStep(1);
  setValue(15);
  setKeyboardTracking(true);  // typing changes the value keystroke by keystroke
  connect(this, &QSpinBox::valueChanged, this, [this] { emit Change(); });
}

}  // namespace tarvola
