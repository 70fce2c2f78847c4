/*
 * Checks the text side of the angle conversions: a field's text read as a number, the radians text
 * for degrees, minutes and seconds, and the degrees text for radians. The decimal separator is an
 * argument of each call, here a comma. DmsText is fed from RadiansToDms, so a change in that
 * function's flooring or carrying shows here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/angles.h"
#include "core/errors.h"
#include "core/numtext.h"

namespace tarvola {
namespace {

constexpr std::string_view kTwoPlaces = "0.##";
constexpr std::string_view kFifteenPlaces = "0.###############";

TEST(AngleFieldValue, EmptyIsZeroOtherTextIsParsed) {
  // Only the empty text counts as zero: a single space is refused like a wrong separator, and a
  // number too large for a double raises EOverflow instead of EConvertError.
  EXPECT_EQ(AngleFieldValue("", ','), 0.0);
  EXPECT_EQ(AngleFieldValue("12,5", ','), 12.5);
  EXPECT_EQ(AngleFieldValue("-0,1", ','), -0.1);
  EXPECT_THROW(AngleFieldValue("12.5", ','), EConvertError);
  EXPECT_THROW(AngleFieldValue(" ", ','), EConvertError);
  EXPECT_THROW(AngleFieldValue("1E400", ','), EOverflow);
}

TEST(DmsToRadiansText, ShowsTheTenDigitTurn) {
  const struct {
    double d, m, s;
    const char* text;
  } rows[] = {
      {0, 0, 0, "0"},
      {180, 0, 0, "3,1415926535"},
      {360, 0, 0, "6,283185307"},
      {1, 0, 0, "0,017453292519444"},
      {0, 0, 1, "0,000004848136811"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FormatFloat(kFifteenPlaces, DmsToRadians(row.d, row.m, row.s), ','), row.text);
  }
}

TEST(DmsText, SixPiecesWithTheRoundedSeconds) {
  // An empty format gives 15 significant digits, 44,8062529918388 for one radian, where
  // kFifteenPlaces keeps every decimal. Rounding happens in the text alone, so 60 seconds carry
  // nothing into the minutes.
  const struct {
    double radians;
    std::string_view format;
    const char* text;
  } rows[] = {
      {0, "", "0° 0' 0\" "},
      {0, kFifteenPlaces, "0° 0' 0\" "},
      {1, kFifteenPlaces, "57° 17' 44,806252991838846\" "},
      {1, kTwoPlaces, "57° 17' 44,81\" "},
      {-1, kFifteenPlaces, "-58° 42' 15,193747008161154\" "},
      {-1, kTwoPlaces, "-58° 42' 15,19\" "},
      {-0.1, kTwoPlaces, "-6° 16' 13,52\" "},
      {3.1415926535, kFifteenPlaces, "180° 0' 0\" "},
      {1.5707963267, kTwoPlaces, "89° 59' 60\" "},  // the seconds round up to 60
      {1, "", "57° 17' 44,8062529918388\" "},
      {-1e-20, "", "0° 0' 0\" "},  // not -1° 60' -1,99840144432528E-15
      {-1e-300, kFifteenPlaces, "0° 0' 0\" "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(DmsText(RadiansToDms(row.radians), row.format, ','), row.text);
  }
}

}  // namespace
}  // namespace tarvola
