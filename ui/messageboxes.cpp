#include "ui/messageboxes.h"

#include <QMessageBox>
#include <QString>

#include "ui/mainform.h"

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

}  // namespace

void QtMessageBoxes::Show(const BoxRequest& box) {
  // Parented to the main window (when there is one yet) so that a stay-on-top window keeps
  // its boxes above itself; exec() runs a nested event loop, so timers go on firing.
  QMessageBox dialog(QtIcon(box.icon), QString::fromStdString(box.caption),
                     QString::fromStdString(box.text), QMessageBox::Ok, MainForm);
  // A box often quotes what the user typed: "<b>1</b>" or "&lt;" must read as typed.
  dialog.setTextFormat(Qt::PlainText);
  dialog.exec();
}

}  // namespace tarvola
