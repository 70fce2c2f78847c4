#include "ui/colordialog.h"

#include <QColorDialog>
#include <QWidget>

#include "ui/palette.h"
#include "ui/seams.h"

namespace tarvola {

std::optional<QColor> RunColorDialog(const QColor& preselected, QWidget* owner) {
  // Made only when it is run, so start-up does not pay for it.
  QColorDialog dialog(preselected, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

TColorDialog::TColorDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TColorDialog::Execute() {
  const std::optional<QColor> chosen = CurrentSeams().runColorDialog(ToQColor(color_), owner_);
  if (!chosen || !chosen->isValid()) return false;
  color_ = FromQColor(*chosen);
  return true;
}

}  // namespace tarvola
