#include "core/proportion.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/errors.h"

namespace tarvola {
namespace {

// Single-precision results, compared exactly: the digits are those the page shows at
// 15 places (0.333333343267441, 33.333332061767578...).
TEST(ProportionOf, GivesSinglePrecisionQuotients) {
  const struct {
    float p1, p2, p3;
    float result;
  } rows[] = {
      {1, 1, 3, 0.333333343267441f},
      {1, 2, 3, 0.666666686534882f},
      {10, 10, 3, 33.333332061767578f},
      {3, 100, 7, 42.857143402099609f},
      {2, 3, 4, 1.5f},
      {-5, 3, 2, -7.5f},
      {1e30f, 1e30f, 1e30f, 1e30f},  // the product lives in extended precision
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.p1 << " " << row.p2 << " " << row.p3);
    EXPECT_EQ(ProportionOf(row.p1, row.p2, row.p3), row.result);
  }
}

TEST(ProportionTerm, RoundsToSinglePrecision) {
  EXPECT_EQ(ProportionTerm(16777217.0L), 16777216.0f);
  EXPECT_EQ(ProportionOf(ProportionTerm(0.1L), 1, 1), 0.100000001490116f);
  EXPECT_EQ(ProportionTerm(1e-46L), 0.0f);  // too small: 0, no error
  EXPECT_THROW(ProportionTerm(3.5e38L), EOverflow);
  EXPECT_THROW(ProportionTerm(-3.5e38L), EOverflow);
}

TEST(ProportionOf, ZeroThirdTermIsAnError) {
  EXPECT_THROW(ProportionOf(5, 5, 0), EZeroDivide);
  EXPECT_THROW(ProportionOf(0, 5, 0), EInvalidOp);
  // A third term that rounds to 0 in single precision divides by zero too.
  EXPECT_THROW(ProportionOf(5, 5, ProportionTerm(1e-46L)), EZeroDivide);
}

TEST(ProportionOf, QuotientBeyondTheSingleRangeOverflows) {
  EXPECT_THROW(ProportionOf(3e38f, 3e38f, 1), EOverflow);
  EXPECT_THROW(ProportionOf(3e38f, 10, 1), EOverflow);
  EXPECT_THROW(ProportionOf(3e38f, 1, 0.5f), EOverflow);
}

TEST(ProportionOf, QuotientTooSmallBecomesZeroOrSubnormalSilently) {
  EXPECT_EQ(ProportionOf(1e-30f, 1e-30f, 1e30f), 0.0f);
  const float tiny = ProportionOf(1e-20f, 1e-20f, 1);
  EXPECT_GT(tiny, 0.0f);
  EXPECT_LT(tiny, std::numeric_limits<float>::min());
}

}  // namespace
}  // namespace tarvola
