#pragma once
// The errors that the pages raise and the application's error report shows.
//
// Every failure of a recompute is an exception of this small hierarchy, each with the exact
// message that the user reads in the error box, for example
//   NotAFloat("1.5")    // "'1.5' is not a valid floating point value"
//   EZeroDivide().Message() == "Floating point division by zero"
// Nothing in the program catches them but the one guard in the window that hands them to the
// error report (ReportText adds the closing full stop).

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvola {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  // what() is cut at the first NUL; the error report reads Message(), which is not.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Text that is not a number (or not a whole number).
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// The floating-point errors: invalid operation, division by zero and overflow are errors;
// underflow and inexact results pass silently.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// A user's text that holds a right-to-left letter or a directional control is isolated in a
// message between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE: invisible, and a
// right-to-left override inside it cannot turn the words around. Any other text is quoted as
// it is, so the message is the same byte for byte wherever it is copied.
inline constexpr std::string_view kIsolateStart = "\u2068";
inline constexpr std::string_view kIsolateEnd = "\u2069";

// "'%s' is not a valid floating point value" with the whole text in place of %s:
//   NotAFloat("1.5").Message() == "'1.5' is not a valid floating point value"
//   NotAFloat("\u202e5").Message() == "'\u2068\u202e5\u2069' is not a valid floating point value"
// Every character of the text is kept, a NUL included (the message is a counted string).
EConvertError NotAFloat(std::string_view text);
// "'%s' is not a valid integer value" in the same way.
EConvertError NotAnInteger(std::string_view text);

// The text the error report shows for a message: the message, followed by "." unless it is
// empty or its last character is "." or has a lower code (a blank, a line feed, a comma...).
//   ReportText("Floating point overflow") == "Floating point overflow."
//   ReportText("done.") == "done."
std::string ReportText(std::string_view message);

}  // namespace tarvola
