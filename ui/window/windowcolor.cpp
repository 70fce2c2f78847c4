// The window's colour: kept as the value it was given, painted as the desktop shows it.

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <functional>

#include "ui/appearance/palette.h"
#include "ui/appearance/systemcolors.h"
#include "ui/window/mainform.h"

namespace tarvola {

namespace {

// Runs its action whenever the application's palette changes: Qt tells the application
// object, not the windows whose palette sets a role of its own.
class SchemeWatcher final : public QObject {
 public:
  SchemeWatcher(QObject* parent, std::function<void()> action)
      : QObject(parent), action_(std::move(action)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) action_();
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void TMainForm::SetColorValue(TColor color) {
  color_ = color;
  if (!schemeWatcher_) schemeWatcher_ = new SchemeWatcher(this, [this] { PaintColor(); });
  PaintColor();
}

void TMainForm::PaintColor() {
  // System colours are looked up in the application's palette, not the window's own, which
  // holds the colour painted last.
  const QColor painted = PaintedColor(color_, QApplication::palette());
  QPalette p = palette();
  p.setColor(QPalette::Window, painted);
  setPalette(p);
}

QColor TMainForm::Color() const { return palette().color(QPalette::Window); }

void TMainForm::SetColor(const QColor& color) { SetColorValue(FromQColor(color)); }

}  // namespace tarvola
