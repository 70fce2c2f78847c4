#pragma once
// The application object: the program's title and the boxes every page shows.
//
//   TApplication app(ApplicationTitleFor("Tarvola"));   // Application == &app
//   app.Title() == "Tarvola"
//   app.HandleException(EZeroDivide());   // error box "Floating point division by zero.",
//                                         // caption "Tarvola", error icon, OK
// The guard (ui/app/guard.h) hands it every error that leaves a handler; nothing else catches.
// It owns the seams (ui/app/seams.h): every box goes through Seams().boxes.

#include <QPointer>
#include <QWidget>
#include <exception>
#include <string>
#include <string_view>

#include "ui/app/seams.h"
#include "ui/dialogs/messageboxes.h"

namespace tarvola {

class TApplication {
 public:
  // Sets the global Application; the seams are the real platform until SwapSeams.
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
  // The window every box is shown over: the main window sets itself as the very first step of
  // its making, so that the boxes of its start-up stay above it too.
  void SetBoxOwner(QWidget* owner) { boxOwner_ = owner; }
  QWidget* BoxOwner() const { return boxOwner_; }
  // How many boxes the three above have shown: a screen reader has heard each one.
  int BoxesShown() const { return boxesShown_; }

  tarvola::Seams& Seams() { return seams_; }
  // Replaces every seam at once; returns the ones it replaced.
  tarvola::Seams SwapSeams(tarvola::Seams seams);

 private:
  std::string title_;
  tarvola::Seams seams_;
  int boxesShown_ = 0;
  QPointer<QWidget> boxOwner_;
};

// The one application object of the run; null before it is made and after it is gone.
extern TApplication* Application;

// The platform's ShowMessage: Application->ShowMessage(text).
void ShowMessage(std::string_view text);

}  // namespace tarvola
