/*
 * Checks Proportion on three text fields with a comma as the decimal sign: the outcome is a
 * quotient, an empty optional or an exception. Shown turns the first two into strings, so
 * single-precision digits are compared as displayed. Errors are compared by message, which also
 * tells which field was reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/proportion.h"

namespace tarvola {
namespace {

constexpr std::string_view kFifteenPlaces = "0.###############";

// An empty optional becomes a marker that no formatted number can equal, so a missing result fails
// a row legibly instead of being dereferenced.
std::string Shown(std::optional<float> q) {
  return q ? FormatFloat(kFifteenPlaces, *q, ',') : std::string("<empty>");
}

TEST(ProportionText, ShowsSinglePrecisionDigits) {
  const struct {
    const char *p1, *p2, *p3, *shown;
  } rows[] = {
      {"1", "1", "3", "0,333333343267441"},
      {"1", "2", "3", "0,666666686534882"},
      {"10", "10", "3", "33,333332061767578"},
      {"3", "100", "7", "42,857143402099609"},
      {"0,1", "1", "1", "0,100000001490116"},
      {"16777217", "1", "1", "16777216"},
      {"2", "3", "4", "1,5"},
      {"-5", "3", "2", "-7,5"},
      {"1E-30", "1E-30", "1E30", "0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.p1 << " " << row.p2 << " " << row.p3);
    EXPECT_EQ(Shown(Proportion(row.p1, row.p2, row.p3, ',')), row.shown);
  }
}

// The first empty field ends the pass: the fields after it are never read, so their
// text cannot raise an error.
TEST(ProportionText, FirstEmptyFieldEndsThePass) {
  EXPECT_EQ(Proportion("", "", "", ','), std::nullopt);
  EXPECT_EQ(Proportion("", "abc", "x", ','), std::nullopt);
  EXPECT_EQ(Proportion("1", "", "abc", ','), std::nullopt);
  EXPECT_EQ(Proportion("1", "2", "", ','), std::nullopt);
}

// Each field is converted before the next is looked at, so "1E39" overflows although p2 is empty.
// In 3E38, 10, 1 every term fits and only the quotient, 3E39, is too large.
TEST(ProportionText, ErrorsInFieldOrder) {
  const struct {
    const char *p1, *p2, *p3, *message;
  } rows[] = {
      {"abc", "", "", "'abc' is not a valid floating point value"},
      {"1", "x", "", "'x' is not a valid floating point value"},
      {"1", "1", "1.5", "'1.5' is not a valid floating point value"},
      {"5", "5", "0", "Floating point division by zero"},
      {"5", "5", "1E-46", "Floating point division by zero"},
      {"0", "5", "0", "Invalid floating point operation"},
      {"1E39", "", "", "Floating point overflow"},
      {"3E38", "10", "1", "Floating point overflow"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.p1 << " " << row.p2 << " " << row.p3);
    try {
      Proportion(row.p1, row.p2, row.p3, ',');
      // Reached only when Proportion returns; otherwise a row that raises nothing would pass.
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), row.message);
    }
  }
}

}  // namespace
}  // namespace tarvola
