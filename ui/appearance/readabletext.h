#pragma once
// Texts that stay readable on whatever colour is behind them: the colour of their page, which
// follows the window's colour and the desktop's scheme, or the face of the control they are
// drawn on. Where a text's colour reaches 4.5:1 against what is behind it, it is kept;
// otherwise the same hue, light or dark enough for 7:1 (core/contrast.h). The frames of the
// fields, lists and spin edits stand out from their page by 3:1 at least. A text and a frame
// follow every later change of the colour behind them, and of the scheme.
//
//   KeepTextsReadable(MainForm);              // every text of the window, now and later
//   MainForm->SetColor(Qt::black);            // labels, captions and results now draw light
//                                             // grey (7:1), the fields' frames grey (3:1)
//   KeepReadable(LabelTr1, clNavy);           // navy by design, where navy reads
//   MainForm->SetColor(QColor(30, 30, 30));   // LabelTr1 now draws a light blue
//
// A text's colour is the scheme's for its kind of control (a label's window text, a field's
// text) unless KeepReadable gives it a designed one.

#include <QWidget>

#include "core/colour.h"

namespace tarvola {

// The window and every control in it, including those made later.
void KeepTextsReadable(QWidget* window);

// The designed colour is a plain colour value.
void KeepReadable(QWidget* widget, TColor designed);

}  // namespace tarvola
