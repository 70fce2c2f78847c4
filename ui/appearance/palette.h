#pragma once
// The colours both windows paint with: the colour values of core/colour.h as Qt colours, and
// the fields that show their parent's colour (texts in a colour of their own keep it readable
// through ui/appearance/readabletext.h).
//
//   ToQColor(clNavy) == QColor(0, 0, 128);   FromQColor(QColor(0, 0, 128)) == clNavy
//   FollowParentColor(field);                // the page shows through the field

#include <QColor>

#include "core/colour.h"

class QWidget;

namespace tarvola {

QColor ToQColor(Rgb rgb);
// A plain colour value (for a system colour see PaintedColor in ui/appearance/systemcolors.h).
QColor ToQColor(TColor plain);
Rgb RgbOf(const QColor& color);
// The plain value of the colour's red, green and blue.
TColor FromQColor(const QColor& color);

// A field painted in its parent's colour: its background lets the page show through, so it
// follows the window's colour wherever that is set.
void FollowParentColor(QWidget* field);

}  // namespace tarvola
