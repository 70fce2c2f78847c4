#include "ui/dialogs/messageboxes.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace tarvola {

namespace {

QMessageBox::Icon QtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Error:
      return QMessageBox::Critical;
    case BoxIcon::Warning:
      return QMessageBox::Warning;
    case BoxIcon::Information:
      return QMessageBox::Information;
    case BoxIcon::Question:
      return QMessageBox::Question;
    case BoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// A box quoting a pasted megabyte would be far taller than any screen, and laying it out
// takes seconds; beyond this many characters the box shows the text's beginning and its end
// (where the sentence ends) around an ellipsis. The text itself is not changed.
constexpr qsizetype kLongestShownText = 2000;

QString ShownText(const QString& text) {
  if (text.size() <= kLongestShownText) return text;
  qsizetype head = kLongestShownText / 2;
  qsizetype tail = kLongestShownText / 2;
  if (text.at(head - 1).isHighSurrogate()) --head;  // never half a character
  if (text.at(text.size() - tail).isLowSurrogate()) --tail;
  return text.left(head) + QString::fromUtf8(" … ") + text.right(tail);
}

}  // namespace

void QtMessageBoxes::Show(const BoxRequest& box, QWidget* owner) {
  // Parented to its owner so that a stay-on-top window keeps its boxes above itself; exec()
  // runs a nested event loop, so timers go on firing.
  QMessageBox dialog(QtIcon(box.icon), QString::fromStdString(box.caption),
                     ShownText(QString::fromStdString(box.text)), QMessageBox::Ok, owner);
  // A box often quotes what the user typed: "<b>1</b>" or "&lt;" must read as typed.
  dialog.setTextFormat(Qt::PlainText);
  dialog.exec();
}

}  // namespace tarvola
