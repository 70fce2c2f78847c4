#pragma once
// A dialog's frame inside the screen's work area (the screen less its panels): moved in
// where it would stick out, and made smaller only where it is larger than the area.
//
//   InsideWorkArea(QRect(600, 300, 531, 405), QRect(0, 0, 640, 400)) == QRect(109, 0, 531, 400)
//   InsideWorkArea(QRect(10, 10, 100, 50), QRect(0, 0, 640, 400))    == QRect(10, 10, 100, 50)

#include <QRect>

class QWidget;

namespace tarvola {

QRect InsideWorkArea(QRect frame, const QRect& area);

// The work area of the screen the widget is on (the primary screen's before it has one).
QRect WorkAreaOf(const QWidget& widget);

}  // namespace tarvola
