#include "ui/colordialog.h"

#include <QColorDialog>
#include <QWidget>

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
  const Rgb rgb = ToRgb(color_);
  const QColor preselected(rgb.r, rgb.g, rgb.b);
  const std::optional<QColor> chosen = CurrentSeams().runColorDialog(preselected, owner_);
  if (!chosen || !chosen->isValid()) return false;
  const QColor c = chosen->toRgb();
  color_ = FromRgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                   static_cast<std::uint8_t>(c.blue()));
  return true;
}

}  // namespace tarvola
