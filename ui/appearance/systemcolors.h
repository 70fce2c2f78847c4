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

// The palette's colour for a system colour index 0..30 (not 25).
QColor DesktopColor(int index, const QPalette& palette);

QColor PaintedColor(TColor color, const QPalette& palette);

}  // namespace tarvola
