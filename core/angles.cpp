#include "core/angles.h"

#include <algorithm>
#include <cmath>

namespace tarvola {

namespace {

// At some 3E13 degrees and beyond, D × 3600 rounded to a double is no longer D × 3600 and the
// remainder the steps leave can fall below zero or beyond a minute; further up still, the
// degree carried for a full 60 minutes no longer changes the degrees. There the degrees and
// the remainder come from the held total itself, whose remainder by 3600 std::fmod gives
// exactly: the minutes and seconds the double holds, always in range.
Dms FromHeldTotal(double t) {
  double r = std::fmod(t, 3600);
  if (r < 0) r += 3600;
  if (r >= 3600) r = 0;  // a remainder just below zero, rounded up to a whole degree
  // T − r is a whole number of degrees; the product's rounding only blurs it.
  const double d = std::round(RoundToDouble(CheckedMul(CheckedSub(t, r), kInv3600)));
  const double m = std::min(59.0, std::floor(RoundToDouble(CheckedMul(r, kInv60))));
  const double s = RoundToDouble(CheckedSub(r, static_cast<Extended>(m) * 60));
  return {d, m, std::max(0.0, s)};
}

}  // namespace

bool ArcPartInRange(double value) { return !(value > 59 || value < 0); }

double DmsToRadians(double degrees, double minutes, double seconds) {
  // One rounding for the whole sum: the products and both additions stay extended.
  const Extended totalExt =
      CheckedAdd(CheckedAdd(CheckedMul(degrees, 3600), CheckedMul(minutes, 60)), seconds);
  const double total = RoundToDouble(totalExt);
  return RoundToDouble(CheckedMul(CheckedMul(kFullTurn, total), kInvArcSecondsPerTurn));
}

Dms RadiansToDms(double radians) {
  const double t = RoundToDouble(CheckedMul(CheckedMul(radians, kArcSecondsPerTurn), kInvFullTurn));
  double d = std::floor(RoundToDouble(CheckedMul(t, kInv3600)));
  double degreeSeconds = RoundToDouble(CheckedMul(d, 3600));
  double m = std::floor(RoundToDouble(CheckedMul(CheckedSub(t, degreeSeconds), kInv60)));
  // Just below a whole degree the remainder rounds up to a full 60 minutes (-1E-20 rad would
  // read -1° 60'): that is the next degree with no minutes.
  if (m >= 60) {
    d += 1;
    degreeSeconds = RoundToDouble(CheckedMul(d, 3600));
    m = 0;
  }
  const double minuteSeconds = RoundToDouble(CheckedMul(m, 60));
  double s = RoundToDouble(CheckedSub(CheckedSub(t, degreeSeconds), minuteSeconds));
  // Seconds count upward from the minutes; a remainder less than a second below zero is only
  // the rounding of the steps above. Further below, the degrees and minutes do not rebuild the
  // total: far up, the rounding of D × 3600 gives 60 minutes and more that are no carry at all.
  if (s < 0 && s > -1) s = 0;
  if (m < 0 || m > 59 || s < 0 || s > 60) return FromHeldTotal(t);
  return {d, m, s};
}

}  // namespace tarvola
