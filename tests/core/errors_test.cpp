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
      {"'\u20681.5\u2069' is not a valid floating point value",
       "'\u20681.5\u2069' is not a valid floating point value."},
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

TEST(NotAFloat, KeepsTheWholeTextIsolated) {
  using namespace std::string_literals;
  // A NUL is one more character of the text, and the isolates hold a right-to-left override
  // inside the quotes.
  EXPECT_EQ(NotAFloat("12.\0x"s).Message(),
            "'\u206812.\0x\u2069' is not a valid floating point value"s);
  EXPECT_EQ(NotAnInteger("\u202e5,21").Message(),
            "'\u2068\u202e5,21\u2069' is not a valid integer value");
  EXPECT_EQ(ReportText(NotAFloat("\0"s).Message()),
            "'\u2068\0\u2069' is not a valid floating point value."s);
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
