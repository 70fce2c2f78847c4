#include "core/angles.h"

#include <cmath>

namespace tarvola {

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
  // Seconds count upward from the minutes; a remainder below zero is only the rounding of
  // the steps above.
  if (s < 0) s = 0;
  return {d, m, s};
}

}  // namespace tarvola
