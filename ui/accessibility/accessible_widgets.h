#pragma once
// What a screen reader learns of the program's fields, lists, buttons, pages and window,
// through the program's own accessibility interfaces (installed once, before the first window):
//
//   QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
//   // field reads "13": every call answers at once, for any boundary and any offset
//   text->textAtOffset(2, QAccessible::WordBoundary, &s, &e)   // "" with s == e == 2 (the end)
//   text->textAtOffset(0, QAccessible::WordBoundary, &s, &e)   // "13", s == 0, e == 2
//   text->textAtOffset(9, QAccessible::CharBoundary, &s, &e)   // "" with s == e == 2
//   text->attributes(1, &s, &e)                                // one run: s == 0, e == 2
//   QAccessible::queryAccessibleInterface(Length_Box1)->text(QAccessible::Name)
//                                                              // "Длина: единица значения"
//   QAccessible::queryAccessibleInterface(Length_Box1)->text(QAccessible::Value)   // "км."
//   SetAccessibleKeyBinding(BitBtn1, QKeySequence(Qt::Key_Escape));
//   // the exit button's press action now tells its key: "Esc"
//
// Fields (every QLineEdit of the program, the lists' text parts and the colour dialog's among
// them) keep Qt's behaviour for names, editing, the caret and the selection; their text calls
// are computed here with bounded loops, since Qt 6.4's own never return at the end of the text,
// and their text attributes are one run over the whole text. A read-only field is read-only,
// not editable. A list is named by its own name and tells its current text as its value (Qt
// names a list on Linux by its current text). The main window is a frame; a page is a named
// panel, and the stack holding the pages is a plain filler that a reader passes over.

class QKeySequence;
class QWidget;

namespace tarvola {

// Teaches the accessibility layer the interfaces above; once per program, however often called.
void InstallWidgetAccessibility();

// The key that acts as the button's press wherever the focus is (an item of the hidden menu),
// told to a screen reader as the key binding of the button's press action.
void SetAccessibleKeyBinding(QWidget* button, const QKeySequence& key);

}  // namespace tarvola
