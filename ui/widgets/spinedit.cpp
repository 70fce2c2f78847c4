#include "ui/widgets/spinedit.h"

#include <QKeyEvent>
#include <QLocale>
#include <QWheelEvent>
#include <algorithm>
#include <string>

#include "core/numtext.h"
#include "ui/widgets/pastedtext.h"

namespace tarvola {

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) {
  setLocale(QLocale::c());  // plain ASCII digits whatever the user's region
  setRange(0, kMaxRoundingPlaces);
  setSingleStep(1);
  setValue(kDefaultRoundingPlaces);
  setKeyboardTracking(true);  // typing changes the value keystroke by keystroke
  // Focus by Tab or click only: Qt gives a spin box the focus when the wheel turns over it.
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QSpinBox::valueChanged, this, [this] { emit Change(); });
}

int TSpinEdit::valueFromText(const QString& text) const {
  // The same reading as the settings save uses, so the places shown and saved agree.
  const std::string utf8 = text.toStdString();
  return std::clamp(SpinTextValue(utf8), minimum(), maximum());
}

QString TSpinEdit::textFromValue(int value) const { return QString::number(value); }

QValidator::State TSpinEdit::validate(QString& input, int& pos) const {
  // Every text is accepted as typed; valueFromText gives it its value. A line break can come
  // only with a paste ("5" copied from a terminal): those at the ends go.
  while (!input.isEmpty() && IsLineBreak(input.back())) input.chop(1);
  qsizetype lead = 0;
  while (lead < input.size() && IsLineBreak(input[lead])) ++lead;
  input.remove(0, lead);
  pos = static_cast<int>(std::clamp<qsizetype>(pos - lead, 0, input.size()));
  return QValidator::Acceptable;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  // The spin box would bring the text into range on Enter; here only leaving the field does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QSpinBox::wheelEvent(event);
}

}  // namespace tarvola
