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
