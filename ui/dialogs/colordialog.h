#pragma once
// The colour-choice dialog of the options page. It keeps its own colour, which each run
// preselects: black before the first confirmed choice, then the last confirmed colour. The
// window's colour is never handed to it.
//
//   TColorDialog dialog(&window);   dialog.Color() == clBlack
//   if (dialog.Execute()) window.SetColorValue(dialog.Color());   // false when cancelled
//
// The dialog itself (a modal QColorDialog parented to the owner, so that a window that stays
// on top never hides it) is run through the seams (ui/app/seams.h), so tests answer it:
//   Application->Seams().runColorDialog = [](const QColor& preselected, QWidget*) {
//     return std::optional<QColor>(QColor(255, 0, 0));   // std::nullopt: the user cancelled
//   };

#include <QObject>

#include "core/colour.h"

class QWidget;

namespace tarvola {

class TColorDialog : public QObject {
  Q_OBJECT
 public:
  explicit TColorDialog(QWidget* owner);
  // Always a plain colour, red + 256 * green + 65536 * blue.
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  // Runs the dialog modally with Color() preselected; true when the user confirmed a colour,
  // which then is Color(). Cancelling keeps Color() as it was.
  bool Execute();

 private:
  QWidget* owner_;
  TColor color_ = clBlack;
};

}  // namespace tarvola
