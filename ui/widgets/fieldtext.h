#pragma once
// Writing a field that the program keeps up to date (the clock, the stopwatch) without
// disturbing its reader: the same text is not written again (no change news, nothing for a
// screen reader to speak), and a new text keeps the caret and the selection where they were,
// so the user reading or selecting the field is not thrown back at each tick. While the field
// has the focus, a screen reader is not told of the new text (it would speak every second,
// over everything else); asked for the field's line, it reads the text the field shows.
//
//   WriteFieldText(Timer, "0:00:00");   // Timer reads "0:00:00" already: nothing happens
//   // EditTr_time "10:58:58" with "58:58" selected, then "10:58:59": still "58:59" selected

class QLineEdit;
class QString;

namespace tarvola {

void WriteFieldText(QLineEdit* field, const QString& text);

}  // namespace tarvola
