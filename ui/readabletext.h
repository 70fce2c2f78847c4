#pragma once
// A text drawn in a designed colour (the clock's navy, the about page's maroon) that stays
// readable on whatever colour is behind it: the colour of its page, which follows the
// window's colour and the desktop's scheme. Where the designed colour reaches 4.5:1 against
// it the design is kept; otherwise the same hue, just light enough (core/contrast.h). The
// text follows every later change of the colour behind it.
//
//   KeepReadable(LabelTr1, QColor(0, 0, 128));
//   MainForm->SetColor(QColor(30, 30, 30));   // LabelTr1 now draws a light blue

#include <QColor>
#include <QWidget>

namespace tarvola {

void KeepReadable(QWidget* widget, const QColor& designed);

}  // namespace tarvola
