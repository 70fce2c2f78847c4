#include "core/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/errors.h"

namespace tarvola {
namespace {

__extension__ typedef unsigned __int128 Wide;

// Whether r is 1/x correctly rounded to extended precision: with r = M·2^(e-64) and
// x = X·2^f (M and X whole), |r·x − 1| may be at most half a unit of r times x, that is
// |M·X − 2^(64−e−f)| ≤ X/2, checked exactly in integers.
bool IsCorrectlyRoundedReciprocal(Extended r, double x) {
  int e = 0;
  const auto m = static_cast<std::uint64_t>(std::ldexp(std::frexp(r, &e), 64));
  int f = 0;
  const auto xm = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &f), 53));
  f -= 53;
  const int shift = 64 - e - f;
  if (shift < 0 || shift > 126) return false;
  const Wide product = static_cast<Wide>(m) * xm;
  const Wide one = static_cast<Wide>(1) << shift;
  const Wide distance = product > one ? product - one : one - product;
  return 2 * distance <= static_cast<Wide>(xm);
}

TEST(AngleConstants, ReciprocalsAreCorrectlyRoundedExtended) {
  EXPECT_TRUE(IsCorrectlyRoundedReciprocal(kInvArcSecondsPerTurn, 1296000));
  EXPECT_TRUE(IsCorrectlyRoundedReciprocal(kInvFullTurn, kFullTurn));
  EXPECT_TRUE(IsCorrectlyRoundedReciprocal(kInv3600, 3600));
  EXPECT_TRUE(IsCorrectlyRoundedReciprocal(kInv60, 60));
  // A double reciprocal widened to extended is not good enough.
  EXPECT_FALSE(IsCorrectlyRoundedReciprocal(static_cast<Extended>(1.0 / 3600), 3600));
  EXPECT_FALSE(IsCorrectlyRoundedReciprocal(std::nextafter(kInvFullTurn, 1.0L), kFullTurn));
  EXPECT_FALSE(IsCorrectlyRoundedReciprocal(std::nextafter(kInv60, 0.0L), 60));
  // 1 / 6.283185307 (the double) to 20 digits.
  EXPECT_EQ(kInvFullTurn, 0.15915494309644431163L);
}

TEST(ArcPartRange, AcceptsZeroToFiftyNineInclusive) {
  const struct {
    double value;
    bool accepted;
  } rows[] = {{0, true},     {59, true},  {58.999, true}, {-0.0, true},
              {59.5, false}, {60, false}, {-1, false},    {-1e-300, false}};
  for (const auto& row : rows) EXPECT_EQ(ArcPartInRange(row.value), row.accepted) << row.value;
}

TEST(AngleMessages, EndWithALineFeed) {
  EXPECT_EQ(kMinutesRangeMessage, "Значение минут должно быть в пределах 0-59\n");
  EXPECT_EQ(kSecondsRangeMessage, "Значение секунд должно быть в пределах 0-59\n");
}

// The expected doubles are those whose 15-place texts the page shows: 3.1415926535,
// 6.283185307, 0.017453292519444, 0.000004848136811.
TEST(DmsToRadians, FollowsTheTenDigitFullTurn) {
  const struct {
    double d, m, s;
    double radians;
  } rows[] = {
      {0, 0, 0, 0.0},
      {180, 0, 0, 3.1415926535},
      {360, 0, 0, 6.283185307},
      {1, 0, 0, 0.017453292519444445},
      {0, 0, 1, 4.8481368109567903e-06},
      {0, 60, 0, 0.017453292519444445},  // the window refuses 60 minutes; the sum does not
      {-180, 0, 0, -3.1415926535},
      {179, 59, 60, 3.1415926535},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.d << " " << row.m << " " << row.s);
    EXPECT_EQ(DmsToRadians(row.d, row.m, row.s), row.radians);
  }
}

TEST(DmsToRadians, TotalBeyondTheDoubleRangeOverflows) {
  EXPECT_THROW(DmsToRadians(1e308, 0, 0), EOverflow);
  EXPECT_THROW(DmsToRadians(0, 1.7e308, 1.7e308), EOverflow);
  EXPECT_GT(DmsToRadians(4e304, 0, 0), 0);  // d × 3600 fits
}

TEST(RadiansToDms, FloorsDegreesAndMinutes) {
  const struct {
    double radians;
    Dms dms;
  } rows[] = {
      {0, {0, 0, 0}},
      {1, {57, 17, 44.806252991838846}},
      {-1, {-58, 42, 15.193747008161154}},
      {-0.1, {-6, 16, 13.519374700816115}},
      {3.1415926535, {180, 0, 0}},
      {6.283185307, {360, 0, 0}},
      {1.5707963267, {89, 59, 59.999989686766639}},  // shows 60 seconds at 2 places
      // Just below zero the remainder rounds to a full 60 minutes: one degree is carried.
      {-1e-20, {0, 0, 0}},
      {-1e-300, {0, 0, 0}},
      {-4.9406564584124654e-324, {0, 0, 0}},
      {-1e-16, {-1, 59, 59.999999999979373}},  // still short of the carry
      // A seconds remainder that the rounding takes below zero is 0.
      {-0.0046542113385185189, {-1, 44, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.radians);
    const Dms got = RadiansToDms(row.radians);
    EXPECT_EQ(got.degrees, row.dms.degrees);
    EXPECT_EQ(got.minutes, row.dms.minutes);
    EXPECT_EQ(got.seconds, row.dms.seconds);
  }
}

TEST(RadiansToDms, MinutesAndSecondsNeverNegativeNorAFullMinuteOrDegree) {
  // Every magnitude from the least subnormal up, on both sides of zero, and the neighbours of
  // whole degrees and minutes, where the floor steps meet the rounding.
  std::vector<double> values;
  for (int e = -1074; e <= 20; ++e)
    for (const double mantissa : {1.0, 1.5, 1.999}) values.push_back(std::ldexp(mantissa, e));
  for (int minutes = -3 * 60; minutes <= 3 * 60; ++minutes) {
    double r = minutes * 60 * kFullTurn / kArcSecondsPerTurn;
    for (int step = 0; step < 4; ++step) {
      values.push_back(r);
      r = std::nextafter(r, -1e9);
    }
  }
  for (const double magnitude : values) {
    for (const double radians : {magnitude, -magnitude}) {
      SCOPED_TRACE(radians);
      const Dms got = RadiansToDms(radians);
      EXPECT_GE(got.minutes, 0);
      EXPECT_LT(got.minutes, 60);
      EXPECT_GE(got.seconds, 0);
      EXPECT_EQ(got.degrees, std::floor(got.degrees));
    }
  }
}

TEST(RadiansToDms, HugeAnglesKeepMinutesAndSecondsInRange) {
  // From about 3E13 degrees the rounding of D × 3600 to a double left negative minutes
  // (433E11), and past 4.5E15 degrees the carried degree no longer changed the degrees, which
  // moved a whole degree into the seconds (13E14).
  std::vector<double> values = {433e11, 13e14, 5e13, 1e15, 1e16, 1e20, 1e100, 1e302};
  for (int e = 40; e <= 1000; ++e)
    for (const double mantissa : {1.0, 1.2345678901234567, 1.999})
      values.push_back(std::ldexp(mantissa, e));
  for (const double magnitude : values) {
    for (const double radians : {magnitude, -magnitude}) {
      SCOPED_TRACE(radians);
      const Dms got = RadiansToDms(radians);
      EXPECT_GE(got.minutes, 0);
      EXPECT_LE(got.minutes, 59);
      EXPECT_EQ(got.minutes, std::floor(got.minutes));
      EXPECT_GE(got.seconds, 0);
      EXPECT_LE(got.seconds, 60);
      EXPECT_EQ(got.degrees, std::floor(got.degrees));
      // Still the same angle, as near as the double holds it.
      const long double t = static_cast<long double>(radians) * kArcSecondsPerTurn * kInvFullTurn;
      const long double back =
          static_cast<long double>(got.degrees) * 3600 + got.minutes * 60 + got.seconds;
      EXPECT_LE(std::fabs(back - t), std::fabs(t) * 1e-15L);
    }
  }
  // Where the double holds the seconds, they are its own: the total's remainder by a minute.
  const Dms got = RadiansToDms(433e11);
  const double remainder = std::fmod(
      RoundToDouble(CheckedMul(CheckedMul(433e11, kArcSecondsPerTurn), kInvFullTurn)), 3600);
  EXPECT_EQ(got.minutes * 60 + got.seconds, remainder);
}

// Carrying a full 60 minutes into the degrees is right only just below a whole degree. Far
// up (9E15 degrees and beyond) minutes of 60 and more also come from the rounding of D × 3600,
// and a carry there added one degree or two and dropped the minutes and seconds the total
// holds: 170896031145309,9 rad read "…° 0' 0"" where the total holds 45' 20". A result of
// whole degrees is one whose degrees alone give the total the double holds.
TEST(RadiansToDms, WholeDegreesOnlyWhereTheyRebuildTheTotal) {
  std::vector<double> values = {170896031145309.9};
  for (double r = 1e12; r < 1e17; r *= 1.0000731) values.push_back(r);
  int wrong = 0;
  for (const double magnitude : values) {
    for (const double radians : {magnitude, -magnitude}) {
      const Dms got = RadiansToDms(radians);
      if (got.minutes != 0 || got.seconds != 0) continue;
      const double t =
          RoundToDouble(CheckedMul(CheckedMul(radians, kArcSecondsPerTurn), kInvFullTurn));
      const double back = RoundToDouble(CheckedMul(got.degrees, 3600));
      if (back != t && ++wrong <= 5)
        ADD_FAILURE() << radians << " rad: " << got.degrees << "° 0' 0\" for a total of " << t;
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << 2 * values.size();
  const Dms example = RadiansToDms(170896031145309.9);
  EXPECT_EQ(example.minutes, 45);
  EXPECT_EQ(example.seconds, 20);
}

TEST(RadiansToDms, TotalSecondsBeyondTheDoubleRangeOverflow) {
  EXPECT_THROW(RadiansToDms(1e303), EOverflow);
  EXPECT_THROW(RadiansToDms(-1e303), EOverflow);
  EXPECT_NO_THROW(RadiansToDms(1e302));
}

}  // namespace
}  // namespace tarvola
