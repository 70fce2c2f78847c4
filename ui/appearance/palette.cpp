/*
 * Converts between the core colour values and Qt colours by red, green and blue alone, and makes
 * field backgrounds see-through.
 */
#include "ui/appearance/palette.h"

#include <QPalette>
#include <QWidget>

namespace tarvola {

QColor ToQColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QColor ToQColor(TColor plain) { return ToQColor(ToRgb(plain)); }

Rgb RgbOf(const QColor& color) {
  // A colour held as HSV or another model is converted first; alpha is dropped.
  const QColor c = color.toRgb();
  return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue())};
}

TColor FromQColor(const QColor& color) {
  const Rgb rgb = RgbOf(color);
  return FromRgb(rgb.r, rgb.g, rgb.b);
}

void FollowParentColor(QWidget* field) {
  QPalette p = field->palette();
  // Setting the role without a group covers disabled and inactive fields too.
  p.setBrush(QPalette::Base, Qt::transparent);
  field->setPalette(p);
}

}  // namespace tarvola
