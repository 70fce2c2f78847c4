#pragma once
// The application object: the program's title and the boxes every page shows.
//
//   TApplication app(ApplicationTitleFor("Tarvola"));   // Application == &app
//   app.Title() == "Tarvola"
//   app.HandleException(EZeroDivide());   // error box "Floating point division by zero.",
//                                         // caption "Tarvola", error icon, OK
// The guard (ui/guard.h) hands it every error that leaves a handler; nothing else catches.

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "ui/messageboxes.h"

namespace tarvola {

class TApplication {
 public:
  // Sets the global Application; the boxes are the real Qt ones until SetBoxes.
  explicit TApplication(std::string title);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::string& Title() const { return title_; }

  // The text in a box captioned with the title, OK.
  void ShowMessage(std::string_view text);
  // The application's message box: the caller's caption and icon, OK.
  void MessageBox(std::string_view text, std::string_view caption, BoxIcon icon);
  // The default error report: ReportText of the message, the title, the error icon, OK.
  void HandleException(const std::exception& error);

  // Replaces the boxes (tests install a RecordingBoxes); returns the ones it replaced.
  std::unique_ptr<MessageBoxes> SetBoxes(std::unique_ptr<MessageBoxes> boxes);
  MessageBoxes& Boxes() { return *boxes_; }

 private:
  std::string title_;
  std::unique_ptr<MessageBoxes> boxes_;
};

// The one application object of the run; null before it is made and after it is gone.
extern TApplication* Application;

// The platform's ShowMessage: Application->ShowMessage(text).
void ShowMessage(std::string_view text);

}  // namespace tarvola
