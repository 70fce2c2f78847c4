#include "core/errors.h"

#include <gtest/gtest.h>

#include "core/fparith.h"

namespace tarvola {
namespace {

TEST(ReportText, AddsFullStopUnlessTheMessageEndsInOneOrLower) {
  struct Case {
    const char* message;
    const char* shown;
  } const cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"'1.5' is not a valid floating point value", "'1.5' is not a valid floating point value."},
      {"ends.", "ends."},
      {"ends with a blank ", "ends with a blank "},
      {"Значение минут должно быть в пределах 0-59\n",
       "Значение минут должно быть в пределах 0-59\n"},
      {"comma,", "comma,"},
      {"Выберите", "Выберите."},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ReportText(c.message), c.shown);
  }
}

TEST(NotAFloat, KeepsTheWholeTextIsolatingOnlyWhatCanReorder) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::string quoted;  // between the quotes of the message
  } const cases[] = {
      // Ordinary input: the message as written, byte for byte.
      {"1.5", "1.5"},
      {"12.\0x"s, "12.\0x"s},  // a NUL is one more character of the text
      {"\0"s, "\0"s},
      {"пять", "пять"},
      {"<b>1</b>", "<b>1</b>"},
      {"\xff\xfe", "\xff\xfe"},  // bytes that are no UTF-8 at all
      {"x\u2028", "x\u2028"},    // a line separator does not reorder
      // What can reorder the line goes in isolated.
      {"\u202e5,21", "\u2068\u202e5,21\u2069"},      // right-to-left override
      {"5\u200f", "\u20685\u200f\u2069"},            // right-to-left mark
      {"\u2067x", "\u2068\u2067x\u2069"},            // right-to-left isolate
      {"1\u05d0", "\u20681\u05d0\u2069"},            // Hebrew
      {"\u0661\u0662", "\u2068\u0661\u0662\u2069"},  // Arabic digits
      {"a\ufb50", "\u2068a\ufb50\u2069"},            // Arabic presentation form
      {"\U00010900", "\u2068\U00010900\u2069"},      // Phoenician, beyond the first plane
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NotAFloat(c.text).Message(),
              "'" + c.quoted + "' is not a valid floating point value");
    EXPECT_EQ(NotAnInteger(c.text).Message(), "'" + c.quoted + "' is not a valid integer value");
  }
  EXPECT_EQ(ReportText(NotAFloat("\0"s).Message()), "'\0' is not a valid floating point value."s);
}

TEST(CheckedArithmetic, RaisesTheProgramsErrors) {
  EXPECT_THROW(RoundToDouble(1e400L), EOverflow);
  EXPECT_THROW(RoundToSingle(3.5e38L), EOverflow);
  EXPECT_EQ(RoundToDouble(1e-400L), 0.0);  // underflow passes silently
  EXPECT_EQ(RoundToSingle(1e-50L), 0.0f);
  EXPECT_THROW(CheckedDiv(5, 0), EZeroDivide);
  EXPECT_THROW(CheckedDiv(0, 0), EInvalidOp);
  EXPECT_EQ(EZeroDivide().Message(), "Floating point division by zero");
  EXPECT_EQ(EInvalidOp().Message(), "Invalid floating point operation");
  EXPECT_EQ(EOverflow().Message(), "Floating point overflow");
  // The largest double survives the rounding; just above half an ulp past it overflows.
  EXPECT_EQ(RoundToDouble(static_cast<Extended>(1.7976931348623157e308)), 1.7976931348623157e308);
}

}  // namespace
}  // namespace tarvola
