// The Roman numerals page: whole numbers to numerals (upper row) and numerals back to
// numbers (lower row). Each row does its whole conversion in its change handler; the
// numerals and the lookup live in core/roman.h.

#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <string>

#include "core/numtext.h"
#include "core/roman.h"
#include "ui/application.h"
#include "ui/mainform.h"

namespace tarvola {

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
