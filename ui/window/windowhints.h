#pragma once
// What a window asks of the X11 window manager beyond what Qt's window flags can say, and
// what it learns of the user's drags that Qt does not tell.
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

// Whether a mouse button is held down now, wherever the pointer is: while the window manager
// moves or resizes a window for a drag it holds the pointer, and the window sees no button.
// False off X11.
bool PointerButtonHeld();

}  // namespace tarvola
