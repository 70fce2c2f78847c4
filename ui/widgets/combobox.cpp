#include "ui/widgets/combobox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>

#include "ui/widgets/pastedtext.h"
#include "ui/widgets/textlimit.h"

namespace tarvola {

namespace {

// Qt gives an editable list's text part a completer of its own unless it has one already: one
// built on the list's model, for every list, only to be dropped at once since the lists do not
// complete. One idle completer, never used, stands in for all of them while they are made.
QCompleter* StandInCompleter() {
  static QPointer<QCompleter> standIn;
  if (!standIn) standIn = new QCompleter(QCoreApplication::instance());
  return standIn.data();
}

}  // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  // Editable through a text part made here rather than by setEditable(true): that would also
  // build the drop-down at once and a completer; the drop-down is built the first time it opens,
  // for an editable list, as it is after setEditable.
  auto* edit = new QLineEdit(this);
  edit->setMaxLength(kWholeText);
  edit->setPalette(palette());
  edit->setCompleter(StandInCompleter());
  setLineEdit(edit);
  DropPastedLineBreaks(edit);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(24);
  // Focus by Tab or click only: Qt gives a list the focus when the wheel turns over it,
  // which would let the wheel change a list the user is not in.
  setFocusPolicy(Qt::StrongFocus);
  lineEdit()->installEventFilter(this);
  // When editing ends (the focus leaves, a box takes it, Enter), Qt's editable combo box
  // selects the item whose label equals the typed text and reports it as a pick. Typed text
  // stays typed text until the user picks an item, so that matching is cut off here.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  // A chosen item shows from its first character, whoever chose it: Qt leaves the text part's
  // cursor at the end, which scrolls a long label to its tail.
  connect(this, &QComboBox::currentIndexChanged, this, &TComboBox::ShowStart);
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
  ShowStart();  // the blocker kept currentIndexChanged from doing it
}

void TComboBox::ShowStart() {
  if (currentIndex() != -1) lineEdit()->setCursorPosition(0);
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

void TComboBox::FitDropDownToItems() {
  QAbstractItemView* list = view();
  // The widest label with the item's own margins, the list's frame and, where not every item
  // fits in the drop-down's height, its scroll bar.
  int widest = list->sizeHintForColumn(0) + 2 * list->frameWidth();
  if (count() > maxVisibleItems())
    widest += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  const QScreen* shownOn = screen();
  const int room = shownOn ? shownOn->availableGeometry().width() : widest;
  list->setMinimumWidth(std::min(widest, room));
}

void TComboBox::showPopup() {
  FitDropDownToItems();
  QComboBox::showPopup();
  // The drop-down is built the first time it opens: watch its keys from then on.
  if (!watchingDropDown_) {
    view()->installEventFilter(this);
    watchingDropDown_ = true;
  }
}

void TComboBox::wheelEvent(QWheelEvent* event) {
  // On the desktop the program was made for, the wheel turns the focused control, not the one
  // under the pointer: a list the user is not in is never changed by passing over it.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
  // Esc while the drop-down is open belongs to the drop-down, which closes on it; without
  // this the window's Esc shortcut takes the key first and closes the whole window. The
  // shortcut is offered to the window's focus widget (the text part) or to the drop-down.
  if (event->type() == QEvent::ShortcutOverride && watchingDropDown_) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Cancel) && view()->isVisible()) {
      event->accept();
      return true;
    }
  }
  if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Qt's editable combo box would select an item matching the text on Enter (it listens to
    // the key itself, not only to the end of editing).
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QComboBox::eventFilter(watched, event);
}

}  // namespace tarvola
