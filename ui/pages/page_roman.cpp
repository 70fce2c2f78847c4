// The Roman numerals page: whole numbers to numerals (upper row) and numerals back to
// numbers (lower row). Each row does its whole conversion in its change handler; the
// numerals and the lookup live in core/roman.h.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <string>
#include <utility>

#include "core/numtext.h"
#include "core/roman.h"
#include "ui/app/application.h"
#include "ui/app/guard.h"
#include "ui/widgets/charcase.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/mainform.h"

namespace tarvola {

TMainForm::TabSegment TMainForm::BuildRomanPage() {
  TabSheet8 = MakeSheet(Page::Roman, "XVIII");
  // The caption is cryptic when spoken: the page, and so its tab, is named in words.
  TabSheet8->setAccessibleName(QString::fromUtf8("Римские цифры"));
  QWidget* page = TabSheet8;
  const QFont window = font();
  Edit_arab = MakeEdit(page, "Edit_arab", 10, 5, 86, 28, 17, "Римские: арабское число");
  Label4 = MakeLabel(page, "Label4", 100, 15, 45, 16, QString::fromUtf8("араб. ="), window);
  Edit_rim = MakeResult(page, "Edit_rim", 155, 5, 376, 28, 17, "Римские: римское число, результат");
  Label6 = MakeLabel(page, "Label6", 535, 15, 31, 16, QString::fromUtf8("рим."), window);
  Edit_rim_is =
      MakeEdit(page, "Edit_rim_is", 10, 40, 311, 28, 17, "Римские: римское число до 10000");
  SetUpperCase(Edit_rim_is);
  Label7 =
      MakeLabel(page, "Label7", 325, 50, 107, 16, QString::fromUtf8("рим. (до 10000) ="), window);
  Edit_arab_res =
      MakeResult(page, "Edit_arab_res", 450, 40, 81, 28, 17, "Римские: арабское число, результат");
  Label8 = MakeLabel(page, "Label8", 535, 50, 35, 16, QString::fromUtf8("араб."), window);
  // Each label belongs to the field before it, for a screen reader too, which would otherwise
  // take a label of the other row for the page's first field. A reader says a field's label
  // for its name: the label's name is the field's, in words ("араб. =" reads badly aloud).
  for (auto [label, field] : {std::pair{Label4, Edit_arab}, std::pair{Label6, Edit_rim},
                              std::pair{Label7, Edit_rim_is}, std::pair{Label8, Edit_arab_res}}) {
    label->setBuddy(field);
    label->setAccessibleName(field->accessibleName());
  }
  return {Edit_arab, Edit_rim, Edit_rim_is, Edit_arab_res};
}

void TMainForm::ConnectRomanPage() {
  GuardedConnect(Edit_arab, &QLineEdit::textChanged, this, &TMainForm::Edit_arabChange);
  GuardedConnect(Edit_rim_is, &QLineEdit::textChanged, this, &TMainForm::Edit_rim_isChange);
}

void TMainForm::Edit_arabChange(QObject*) {
  RomanText.clear();
  const QString text = Edit_arab->text();
  // Text that is no integer ends the handler here, and Edit_rim keeps its numeral.
  const std::int32_t n = text.isEmpty() ? 0 : StrToInt(text.toStdString());
  if (n > kLargestArabicInput) {
    Application->MessageBox(kArabicRangeMessage, kArabicRangeCaption, BoxIcon::Error);
    return;
  }
  BuildRomanNumeral(RomanText, n);
  Edit_rim->setText(QString::fromStdString(RomanText));
}

void TMainForm::Edit_rim_isChange(QObject*) {
  // The old value must not stand beside the new numeral while the lookup runs.
  Edit_arab_res->setText(QString());
  Edit_arab_res->repaint();
  // Any character that is not a Latin capital, in UTF-8 or not, is refused by the lookup.
  const std::string result = RomanToArabicText(Edit_rim_is->text().toStdString());
  Edit_arab_res->setText(QString::fromStdString(result));
}

}  // namespace tarvola
