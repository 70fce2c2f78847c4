#pragma once
// A one-line field that takes a paste without the line breaks at its ends. Text copied from a
// terminal or a spreadsheet's cell ends in a line break, which a one-line field would keep,
// invisible, and read as part of the number:
//
//   DropPastedLineBreaks(Length_is);
//   the clipboard holds "12,5\n", the user pastes   -> text() == "12,5", one textChanged
//   the clipboard holds "\r\n1\n2\r\n"              -> text() == "1\n2" (only the ends go)
//
// The field's own rules for what is left are unchanged: a validator the field has (capitals
// only, say) still sees every text, after the line breaks have gone. A line break can reach
// a one-line field only by a paste or a drop, never by a key, so whatever the user inserts is
// what is trimmed.

#include <QChar>

class QLineEdit;

namespace tarvola {

// A line feed, a carriage return, or one of Unicode's line and paragraph separators.
bool IsLineBreak(QChar c);

void DropPastedLineBreaks(QLineEdit* field);

}  // namespace tarvola
