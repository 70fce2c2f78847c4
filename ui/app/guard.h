#pragma once
// The one place where errors are caught: every connection from a Qt signal to a handler of
// the window goes through GuardedConnect, which runs the handler inside RunGuarded. An error
// that leaves the handler ends it and goes to the application's error report; Qt never sees
// an exception cross its event loop.
//
//   GuardedConnect(Length_is, &QLineEdit::textChanged, this, &TMainForm::Length_isChange);
//   // "5" typed with an empty second list: the unit box, then "Floating point division by zero."
//
// A handler of the window is a member taking the sender, which it is given; anything else (a
// test's probe, a step with more to say) connects a callable taking no arguments.
//
// A change that the program itself makes and that must raise a change event at once calls
// the handler directly, in the same call stack, so its error travels up to this one guard.

#include <QObject>
#include <utility>

namespace tarvola {

// Hands the error being handled (inside a catch block) to the application's error report.
void ReportCurrentException() noexcept;

// Runs handler(); returns false when an error left it (the error has been reported).
template <typename Handler>
bool RunGuarded(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
    return true;
  } catch (...) {
    ReportCurrentException();
    return false;
  }
}

// Connects signal to a handler taking no arguments (the signal's arguments are dropped:
// handlers read the controls afresh), run through RunGuarded.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection GuardedConnect(Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
  return QObject::connect(sender, signal, context,
                          [handler = std::move(handler)]() { RunGuarded(handler); });
}

// Connects signal to a member handler of form, which receives the sender; form is also the
// connection's context, so the connection ends with it.
template <typename Sender, typename Signal, typename Form>
QMetaObject::Connection GuardedConnect(Sender* sender, Signal signal, Form* form,
                                       void (Form::*handler)(QObject*)) {
  return GuardedConnect(sender, signal, form,
                        [sender, form, handler] { (form->*handler)(sender); });
}

}  // namespace tarvola
