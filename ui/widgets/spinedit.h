#pragma once
// The whole-number field with up and down arrows that holds the number of decimal places.
//
//   TSpinEdit spin;            // range 0..17, step 1, value 15, text "15"
//   spin.SetValue(3);          // one Change(), shown or hidden alike; SetValue(30) gives 17
//   the user clicks an arrow   -> one Change() per step
//   the user types "25"        -> Text() == "25", Value() == 17 (Change() on the "2" and on
//                                 the "5"); on losing the focus the text becomes "17"
//   the user types "abc"       -> Text() == "abc", Value() == 0; on losing the focus "0"
//
// Any text may be typed. While the text holds a whole number beyond the range (or no whole
// number at all), Value() is the nearer bound (or 0): the places the rounding control builds
// its format from never leave 0..17, and the text keeps what the user typed until the spin
// edit loses the focus. Then the text is brought in line with Value(); the value itself was
// already that, so nothing changes and no Change() is raised. Enter does not bring the text
// into range: only leaving the field does.
//
// The mouse wheel turns it only while it has the focus, as it does the unit lists: passing
// over it on the way elsewhere never changes the places.
//
// Change() follows every change of the value, whoever makes it; the rounding control reads
// Value() in its handler. Text() is the text as it stands, whatever the user typed (the
// settings save its whole number unclamped). Visible() is the control's own visibility flag,
// true while it is shown even inside a window that is not on screen yet (unlike isVisible()).

#include <QSpinBox>
#include <QString>

namespace tarvola {

class TSpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  int Value() const { return value(); }
  // Brought into MinValue()..MaxValue().
  void SetValue(int v) { setValue(v); }
  int MinValue() const { return minimum(); }
  int MaxValue() const { return maximum(); }
  QString Text() const { return text(); }
  bool Visible() const { return !isHidden(); }

  // The whole number the text holds, brought into the range; 0 for any other text. Leading
  // blanks are allowed, trailing ones are not; "$" or "0x" give hexadecimal, as the settings
  // file reads whole numbers: " 7" -> 7, "$10" -> 16 -> 17, "-3" -> 0, "7 " -> 0.
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
  QValidator::State validate(QString& input, int& pos) const override;

 signals:
  void Change();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace tarvola
