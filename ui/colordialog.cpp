#include "ui/colordialog.h"

#include <QColorDialog>
#include <QWidget>

namespace tarvola {

TColorDialog::TColorDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TColorDialog::Execute() {
  QColorDialog dialog(color_, owner_);
  if (dialog.exec() != QDialog::Accepted) return false;
  color_ = dialog.selectedColor();
  return true;
}

}  // namespace tarvola
