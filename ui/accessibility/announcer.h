#pragma once
// What a screen reader would not hear by itself: the new result of the page the user types on
// (the result field has no focus, so the reader speaks only the typed key) and the page a key
// switched to while the focus stayed beside the pages. Each goes out through a notification
// of the window, which the reader speaks as it shows. The notification sits in a status line
// of the window (never drawn either), so the reader says the news alone, without "уведомление"
// before it:
//
//   AnnounceResults(window, {{Length_res, {Length_Box2}}});
//                        // the user types "5" with км. -> м.: "5000 м." once
//   AnnounceResults(window, {{Speed_res, {SpeedBox2_1, Lab4, SpeedBox2_2}}});   // "10 км./ч."
//   Announce(BitBtn1, "Длина");              // the reader says "Длина"
//
// Nothing is told while the window is not the active one (a modal box, an error box among
// them, is the active window then and is spoken already), no result that went with a box the
// program showed, and a result only when its text differs from the one it had after the
// previous input. The notification is a widget
// that is never drawn; its news goes through the seams (ui/app/seams.h), so a test records it.

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

class QLineEdit;

namespace tarvola {

// The window's notification: read by its name, the text last told.
class TAnnouncement : public QWidget {
  Q_OBJECT
 public:
  explicit TAnnouncement(QWidget* line);
  const QString& Text() const { return text_; }
  void Say(const QString& text);

 private:
  QString text_;
};

// The window's status line: what holds the notification.
class TStatusLine : public QWidget {
  Q_OBJECT
 public:
  explicit TStatusLine(QWidget* window);
};

// Tells text through the notification of widget's window, while that window is active.
void Announce(QWidget* widget, const QString& text);

// A result and what shows beside it as its unit (lists and labels, their texts read one after
// another); a result without a unit has none.
struct ToldResult {
  QLineEdit* field;
  // NOLINTNEXTLINE(readability-redundant-member-init): lets a row name its field alone
  std::vector<QWidget*> unit = {};
};

// From now on, a change of one of these results that shows and that the user's input made
// is told once, with its unit, after the handler that made it has run.
void AnnounceResults(QWidget* window, std::initializer_list<ToldResult> results);

}  // namespace tarvola
