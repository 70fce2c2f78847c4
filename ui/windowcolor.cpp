// The window's colour: kept as the value it was given, painted as the desktop shows it.

#include <QApplication>
#include <QPalette>

#include "ui/mainform.h"
#include "ui/systemcolors.h"

namespace tarvola {

void TMainForm::SetColorValue(TColor color) {
  color_ = color;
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

void TMainForm::SetColor(const QColor& color) {
  const QColor c = color.toRgb();
  SetColorValue(FromRgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                        static_cast<std::uint8_t>(c.blue())));
}

}  // namespace tarvola
