#pragma once
// Accessibility news that a screen reader would read aloud at the wrong moment, kept back.
//
// Qt's line edit tells every change of its text, caret and selection. Two of them tell the
// user nothing and drown what does:
// - a focus change: Tab selects the whole text of the field it enters, and leaving a field
//   clears its selection, each before the focus news itself. The reader then speaks the
//   value before the field's name and again after it, and "no text selected" on the way out.
//   The focus news alone says the name, the value and that it is selected, once.
// - a tick of the clock or the stopwatch while it has the focus: the new text replaces the
//   old one (and the selection the user left) every second, and the reader speaks each.
//   The field stays silent instead; asked for its line, it reads the time it shows.
//
//   { TQuietNews quiet(EditTr_time, TQuietNews::Text | TQuietNews::Selection);
//     EditTr_time->setText("10:58:59"); }     // no news: the reader still reads "10:58:59"
//   KeepFocusSelectionQuiet();                 // from now on, for every field of the program
//
// While a TQuietNews lives, the news of its kinds about its fields is dropped; all other news
// goes on to whoever took it before (the platform bridge, or a test's recorder). Scopes nest
// and end in the reverse order of their beginning. A scope is meant for the few calls of a
// focus change or a field's write: news passed on is handed to Qt's layer a second time, which
// would keep a table's or list's record of a model change twice, so no model changes in one.

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <vector>

namespace tarvola {

class TQuietNews {
 public:
  enum Kind {
    Text = 1,       // the text inserted, removed or replaced
    Selection = 2,  // the selection and the caret
  };
  TQuietNews(QObject* field, int kinds);
  ~TQuietNews();
  TQuietNews(const TQuietNews&) = delete;
  TQuietNews& operator=(const TQuietNews&) = delete;

  // One more field whose news of the same kinds is dropped.
  void Add(QObject* field);

 private:
  static void Handle(QAccessibleEvent* event);
  bool Drops(const QAccessibleEvent* event) const;

  std::vector<QPointer<QObject>> fields_;
  int kinds_;
  TQuietNews* outer_;
  QAccessible::UpdateHandler previous_;
};

// Every field's selection news during a focus change is dropped (see above); once per
// program, however often called. Needs the application object.
void KeepFocusSelectionQuiet();

}  // namespace tarvola
