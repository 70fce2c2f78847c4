#pragma once
// The angle page: degrees, minutes and seconds of arc to radians, and radians back.
//
// The page's full turn is 6.283185307 rad (ten digits, not 2π to full precision), and every
// result follows from it:
//   DmsToRadians(180, 0, 0)  == 3.1415926535 (nearest double)
//   RadiansToDms(1)          == {57, 17, 44.806252991838846}
//   RadiansToDms(-1)         == {-58, 42, 15.193747008161154}   (floor: minutes and seconds
//                                                                count up from the degrees)
//   DmsText({57, 17, 44.806252991838846}, "0.##", ',') == "57° 17' 44,81\" "
//
// Arithmetic is in extended precision, rounded to double at the points named below; every
// division by 1296000, by the full turn, by 3600 or by 60 is a multiplication by its
// correctly rounded extended reciprocal. A value beyond the double range raises EOverflow.
//
// The degrees-to-radians pass, as the window runs it (the order matters: a reset of a field
// runs a nested pass at once, and an overflow must come after both checks):
//   1. d, m, s = AngleFieldValue of the degrees, minutes, seconds fields, in that order
//      (an EConvertError ends the pass before any later field is read);
//   2. if !ArcPartInRange(m): ShowMessage(kMinutesRangeMessage), set the minutes field to "0"
//      (which runs the nested pass), mark this pass failed;
//   3. the same for s with kSecondsRangeMessage and the seconds field, on the s read in 1;
//   4. rad = DmsToRadians(d, m, s), also in a failed pass (it may raise EOverflow);
//   5. only a pass that did not fail writes FormatFloat(RoundFormat, rad).
// The radians-to-DMS pass: DmsText(RadiansToDms(AngleFieldValue(text)), RoundFormat, sep).

#include <string>
#include <string_view>

#include "core/fparith.h"

namespace tarvola {

// The page's full turn in radians, as a double.
inline constexpr double kFullTurn = 6.283185307;
inline constexpr double kArcSecondsPerTurn = 1296000;

// The reciprocals the page multiplies by. Extended division of exact operands is a single
// correctly rounded operation, so these are the correctly rounded extended reciprocals.
inline constexpr Extended kInvArcSecondsPerTurn = 1.0L / 1296000;
inline constexpr Extended kInvFullTurn = 1.0L / static_cast<Extended>(kFullTurn);
inline constexpr Extended kInv3600 = 1.0L / 3600;
inline constexpr Extended kInv60 = 1.0L / 60;

// Shown (with a line feed at the end) when minutes or seconds are out of 0..59.
inline constexpr std::string_view kMinutesRangeMessage =
    "Значение минут должно быть в пределах 0-59\n";
inline constexpr std::string_view kSecondsRangeMessage =
    "Значение секунд должно быть в пределах 0-59\n";

// A field of the page: empty text counts as 0; any other text is StrToFloat's number
// rounded to double (EConvertError, or EOverflow beyond the double range).
//   AngleFieldValue("", ',') == 0.0     AngleFieldValue("12,5", ',') == 12.5
double AngleFieldValue(std::string_view text, char decimalSeparator);

// Minutes and seconds are accepted from 0 to 59 inclusive, fractions included:
//   ArcPartInRange(59) == true, ArcPartInRange(59.5) == false, ArcPartInRange(-1) == false
bool ArcPartInRange(double value);

// total = d × 3600 + m × 60 + s in extended, rounded to double; then
// rad = kFullTurn × total × (1/1296000) in extended, rounded to double.
// No range check: the window makes the checks first. Raises EOverflow.
double DmsToRadians(double degrees, double minutes, double seconds);

struct Dms {
  double degrees;
  double minutes;
  double seconds;
};

// T = rad × 1296000 × (1/full turn), rounded; D = floor(round(T / 3600));
// M = floor(round((T − round(D × 3600)) / 60)); S = round(T − round(D × 3600) − round(M × 60)).
// Minutes and seconds are never negative: minutes that reach 60 carry one degree (and are 0),
// and a negative seconds remainder is 0. For every finite input the minutes are 0..59 and the
// seconds 0..60: where the steps leave them outside (from some 3E13 degrees on, where a
// double no longer holds D × 3600 exactly), the degrees and the minutes and seconds are
// those of the held T itself, as exactly as the double holds them.
//   RadiansToDms(433E11) -> minutes 0..59, not -18
// Raises EOverflow when T is beyond the double range.
//   RadiansToDms(3.1415926535) == {180, 0, 0}
//   RadiansToDms(-1E-20)       == {0, 0, 0}      (not {-1, 60, -2E-15})
Dms RadiansToDms(double radians);

// The lower row's text: FloatToStr(D), "° ", FloatToStr(M), "' ", FormatFloat(roundFormat, S),
// a quotation mark and a blank.   DmsText({0, 0, 0}, "", ',') == "0° 0' 0\" "
std::string DmsText(const Dms& angle, std::string_view roundFormat, char decimalSeparator);

}  // namespace tarvola
