#pragma once
// A field whose every letter is a capital, as typed, pasted or set by the program.
//
//   SetUpperCase(Edit_rim_is);
//   QTest::keyClicks(Edit_rim_is, "xiv");   // text() == "XIV", one textChanged per key
//   Edit_rim_is->setText("mх");             // text() == "MХ" (the Cyrillic letter too)
//
// The text is changed before the field commits it, so its textChanged (and the page's change
// handler behind it) fires once per edit and only ever sees the capitals; the cursor stays
// where the user left it.

class QLineEdit;

namespace tarvola {

void SetUpperCase(QLineEdit* field);

}  // namespace tarvola
