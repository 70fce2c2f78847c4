#pragma once
// The scale both windows are laid out by. Their layouts are designed at 120 pixels per inch;
// positions, sizes and fonts are scaled by the screen's logical density over that (0.8 on a
// 96-dpi screen). Fonts are given by their pixel height and scaled the same way, so text keeps
// its proportion to the fields.
//
//   const DesignScale design = DesignScale::Of(window);     // 96 dpi: design.Factor() == 0.8
//   design.Scaled(31) == 25
//   design.Font("Arial", 20, false, true)   // Liberation Sans, 16 pixels, italic
// The font names the installed face standing in for the designed one (ui/appearance/fonts.h), never
// the designed name itself, which would cost start-up time.

#include <QFont>

class QWidget;

namespace tarvola {

class DesignScale {
 public:
  explicit DesignScale(double factor = 1.0) : factor_(factor) {}
  // The scale of the screen the window is on.
  static DesignScale Of(const QWidget& window);

  double Factor() const { return factor_; }
  // Design pixels in screen pixels, to the nearest.
  int Scaled(int designPixels) const;
  // The designed face at its designed pixel height (at least one pixel on the screen).
  QFont Font(const char* face, int pixels, bool bold = false, bool italic = false) const;

 private:
  double factor_;
};

}  // namespace tarvola
