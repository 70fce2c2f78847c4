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
  const double d = std::floor(RoundToDouble(CheckedMul(t, kInv3600)));
  const double degreeSeconds = RoundToDouble(CheckedMul(d, 3600));
  const double m = std::floor(RoundToDouble(CheckedMul(CheckedSub(t, degreeSeconds), kInv60)));
  const double minuteSeconds = RoundToDouble(CheckedMul(m, 60));
  const double s = RoundToDouble(CheckedSub(CheckedSub(t, degreeSeconds), minuteSeconds));
  return {d, m, s};
}

}  // namespace tarvola
