#pragma once
// A drop-down list with an editable text part, as the unit lists and the docking list are.
//
// A unit is known only by its item index, -1 while nothing is selected:
//   box.SetItemIndex(3);   // "м." selected, no Change()
//   box.SetItemIndex(40);  // no selection (-1), empty text, no Change()
//   the user picks "км."   -> ItemIndex() == 4, one Change()
//   the user types "x"     -> ItemIndex() == -1, Text() == "x" (what was typed stays), one Change()
//   the user types "км."   -> ItemIndex() == -1 as well, also after the focus leaves the list:
//                             a typed label is no pick
// A chosen item shows from its first character, however long its label.
// Enter inserts nothing and selects nothing; there is no completion while typing. Esc while
// the drop-down is open closes the drop-down only (not the window).
// The drop-down is at least as wide as its longest item, within the screen. The mouse wheel
// goes to the focused control: over a list without the focus it changes nothing.

#include <QComboBox>

namespace tarvola {

class TComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TComboBox(QWidget* parent = nullptr);

  int ItemIndex() const { return currentIndex(); }
  // From code: raises no Change(); an index outside the list leaves no selection and no text.
  void SetItemIndex(int index);
  QString Text() const { return currentText(); }

 signals:
  // A change made by the user: a pick from the list or typing into the text part.
  void Change();

 public:
  void showPopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void UserTyped(const QString& text);
  void ShowStart();
  void FitDropDownToItems();
  bool watchingDropDown_ = false;
};

}  // namespace tarvola
