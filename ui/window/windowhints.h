#pragma once
// What a window asks of the X11 window manager beyond what Qt's window flags can say.
//
// Qt describes a dialog with a title bar and no buttons (Qt::CustomizeWindowHint with
// Qt::WindowTitleHint alone) by restricting the window's functions and leaving out the
// decorations, so a window manager that honours the Motif hints draws every button it has.
// AskForTitleBarOnly sends both: the functions move and resize, the decorations border, resize
// handles and title, nothing else (_MOTIF_WM_HINTS 0x3, 0x6, 0xe):
//
//   AskForTitleBarOnly(dialog);   // before the dialog is first shown; nothing off X11

class QWidget;

namespace tarvola {

void AskForTitleBarOnly(QWidget* window);

}  // namespace tarvola
