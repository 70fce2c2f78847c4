/*
 * Fits a rectangle into a screen's available area.
 */
#include "ui/window/workarea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tarvola {

QRect InsideWorkArea(QRect frame, const QRect& area) {
  // Bounding the size first keeps clamp's upper limit from falling below its lower one: width 531
  // in 0 to 639 allows a left of at most 639 - 531 + 1 = 109.
  frame.setSize(frame.size().boundedTo(area.size()));
  frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
  frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
  return frame;
}

QRect WorkAreaOf(const QWidget& widget) {
  const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace tarvola
