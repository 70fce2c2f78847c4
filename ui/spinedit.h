#pragma once
// The whole-number field with up and down arrows that holds the number of decimal places.
//
//   TSpinEdit spin;            // range 0..17, step 1, value 15
//   spin.SetValue(3);          // one Change(), shown or hidden alike
//   the user clicks an arrow   -> one Change() per step
// Change() follows every change of the value, whoever makes it; the rounding control reads
// Value() in its handler.

#include <QSpinBox>

namespace tarvola {

class TSpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  int Value() const { return value(); }
  void SetValue(int v) { setValue(v); }
  int MinValue() const { return minimum(); }
  int MaxValue() const { return maximum(); }

 signals:
  void Change();
};

}  // namespace tarvola
