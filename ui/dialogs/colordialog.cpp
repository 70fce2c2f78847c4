#include "ui/dialogs/colordialog.h"

#include <QColorDialog>
#include <QLayout>
#include <QWidget>

#include "ui/accessibility/colorgrid_accessible.h"
#include "ui/app/seams.h"
#include "ui/appearance/palette.h"
#include "ui/window/windowframe.h"
#include "ui/window/workarea.h"

namespace tarvola {

namespace {

// Centred on its owner, as Qt places it, but inside the work area; where the dialog is taller
// or wider than the area (a small screen at a large scale) it gives up its fixed size and its
// layout shares out what there is, so that OK and Cancel stay on the screen. The owner's
// frame stands in for the dialog's, which the window manager draws alike.
void FitInWorkArea(QColorDialog& dialog, const QWidget* owner) {
  dialog.ensurePolished();
  dialog.adjustSize();
  const QWidget* window = owner ? owner->window() : nullptr;
  const QMargins frame =
      window && window->isVisible() ? FrameMarginsOf(*window).value_or(QMargins()) : QMargins();
  const QRect area = WorkAreaOf(window ? *window : dialog);
  if (area.isEmpty()) return;
  QRect wanted(QPoint(), dialog.size().grownBy(frame));
  wanted.moveCenter(window ? window->frameGeometry().center() : area.center());
  const QRect placed = InsideWorkArea(wanted, area);
  if (placed.size() != wanted.size()) {
    dialog.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    dialog.setMinimumSize(0, 0);
    dialog.resize(placed.size().shrunkBy(frame));
  }
  dialog.move(placed.topLeft());
}

}  // namespace

std::optional<QColor> RunColorDialog(const QColor& preselected, QWidget* owner) {
  // Made only when it is run, so start-up does not pay for it.
  QColorDialog dialog(preselected, owner);
  FitInWorkArea(dialog, owner);
  WatchColorGrids(dialog);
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
