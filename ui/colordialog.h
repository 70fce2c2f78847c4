#pragma once
// The colour-choice dialog of the options page, made only when it is first run so that
// start-up does not pay for it.
//
//   TColorDialog dialog(&window);   dialog.Color() == Qt::black   (before the first choice)
//   if (dialog.Execute()) window.SetColor(dialog.Color());   // false when cancelled
// Each run opens with the last confirmed colour preselected.

#include <QColor>
#include <QObject>

class QWidget;

namespace tarvola {

class TColorDialog : public QObject {
  Q_OBJECT
 public:
  explicit TColorDialog(QWidget* owner);
  QColor Color() const { return color_; }
  void SetColor(const QColor& color) { color_ = color; }
  // Runs the dialog modally; true when the user confirmed a colour.
  bool Execute();

 private:
  QWidget* owner_;
  QColor color_ = Qt::black;
};

}  // namespace tarvola
