#pragma once
// What a colour value looks like on this desktop. A plain value is its own red, green and
// blue; a system colour names a colour of the desktop's scheme, which here is the Qt palette
// of the application, so it follows the desktop's theme:
//   PaintedColor(FromRgb(128, 0, 0), palette) == QColor(128, 0, 0)
//   PaintedColor(clBtnFace, palette) == palette.color(QPalette::Window)   // the button face,
//                                                   // which dialogs and windows are filled with
//   PaintedColor(SystemColorValue(25), palette) == Qt::black             // names no colour

#include <QColor>
#include <QPalette>

#include "core/colour.h"

namespace tarvola {

// The desktop's colours that a system colour can name, by index; the others (25, and above
// 30) name none and are painted black.
enum SystemColorIndexValue : int {
  kScrollBarColor = 0,
  kDesktopColor = 1,
  kActiveCaptionColor = 2,
  kInactiveCaptionColor = 3,
  kMenuColor = 4,
  kWindowColor = 5,
  kWindowFrameColor = 6,
  kMenuTextColor = 7,
  kWindowTextColor = 8,
  kCaptionTextColor = 9,
  kActiveBorderColor = 10,
  kInactiveBorderColor = 11,
  kAppWorkspaceColor = 12,
  kHighlightColor = 13,
  kHighlightTextColor = 14,
  kButtonFaceColor = 15,
  kButtonShadowColor = 16,
  kGrayTextColor = 17,
  kButtonTextColor = 18,
  kInactiveCaptionTextColor = 19,
  kButtonHighlightColor = 20,
  kDarkShadow3DColor = 21,
  kLight3DColor = 22,
  kInfoTextColor = 23,
  kInfoBackgroundColor = 24,
  // 25 names no colour
  kHotLightColor = 26,
  kGradientActiveCaptionColor = 27,
  kGradientInactiveCaptionColor = 28,
  kMenuHighlightColor = 29,
  kMenuBarColor = 30,
};

static_assert(clBtnFace == SystemColorValue(kButtonFaceColor));

// The palette's colour for a system colour index 0..30 (not 25).
QColor DesktopColor(int index, const QPalette& palette);

QColor PaintedColor(TColor color, const QPalette& palette);

}  // namespace tarvola
