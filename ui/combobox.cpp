#include "ui/combobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tarvola {

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(24);
  lineEdit()->installEventFilter(this);
  // Only what the user does raises Change(): a pick (mouse, arrow keys, wheel) or typing.
  connect(this, &QComboBox::activated, this, [this] { emit Change(); });
  connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::UserTyped);
}

void TComboBox::SetItemIndex(int index) {
  const QSignalBlocker blocker(this);
  if (index < 0 || index >= count()) {
    setCurrentIndex(-1);
    setEditText(QString());
  } else {
    setCurrentIndex(index);
  }
}

void TComboBox::UserTyped(const QString& text) {
  // Typed text names no item: the list loses its selection but keeps what was typed where
  // it was typed.
  if (currentIndex() != -1) {
    const int cursor = lineEdit()->cursorPosition();
    {
      const QSignalBlocker blocker(this);
      setCurrentIndex(-1);
      lineEdit()->setText(text);
    }
    lineEdit()->setCursorPosition(cursor);
  }
  emit Change();
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Qt's editable combo box would select an item matching the text on Enter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace tarvola
