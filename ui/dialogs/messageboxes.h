#pragma once
// The one seam every modal box of the program goes through.
//
// The application's seams (ui/app/seams.h) hold one MessageBoxes object. The running program uses
// QtMessageBoxes: a modal QMessageBox parented to its owner (the application's main window, see
// TApplication::SetBoxOwner), so that a window that stays on top never hides its own boxes, and
// whose nested event loop keeps the clock ticking. Every box shows its text as plain text, never as
// markup: the text often quotes the user's input. A long text is shown whole inside the work
// area: a run of more than 40 characters without a space (pasted digits) may break its line
// anywhere, and a text too long for the work area's height (2000 characters at most, a pasted
// megabyte among them) shows its beginning and its end around " … ", so the box opens at once
// and shows where the text ends. Tests install a recorder instead, which returns at once and
// keeps the sequence:
//   Application->ShowMessage("Значение минут должно быть в пределах 0-59\n");
//   // recorder.Boxes() == {{BoxKind::Message, "Значение минут ...\n", "Tarvola", BoxIcon::None}}

#include <string>

class QWidget;

namespace tarvola {

enum class BoxKind {
  Message,      // ShowMessage: the text, the application's title, OK
  MessageBox,   // the application's MessageBox: text, caption and icon chosen by the caller
  ErrorReport,  // the default error report of an error that left a handler
};

enum class BoxIcon { None, Error, Warning, Information, Question };

struct BoxRequest {
  BoxKind kind;
  std::string text;     // UTF-8
  std::string caption;  // UTF-8
  BoxIcon icon;
  friend bool operator==(const BoxRequest&, const BoxRequest&) = default;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows the box over its owner (null: none) and returns when the user has closed it (OK is
  // the only button).
  virtual void Show(const BoxRequest& box, QWidget* owner) = 0;
};

// The real boxes.
class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(const BoxRequest& box, QWidget* owner) override;
};

}  // namespace tarvola
