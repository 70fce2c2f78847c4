/*
 * Turns design pixels into screen pixels by one factor, the window's logical vertical density over
 * 120.
 */
#include "ui/appearance/design.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/appearance/fonts.h"

namespace tarvola {

DesignScale DesignScale::Of(const QWidget& window) {
  return DesignScale(window.logicalDpiY() / 120.0);
}

int DesignScale::Scaled(int designPixels) const {
  // Halves round away from zero; 31 at 0.8 is 24.8, giving 25.
  return static_cast<int>(std::lround(designPixels * factor_));
}

QFont DesignScale::Font(const char* face, int pixels, bool bold, bool italic) const {
  QFont font{InstalledFamily(face)};
  // Qt refuses a pixel size of zero or less.
  font.setPixelSize(std::max(1, Scaled(pixels)));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace tarvola
