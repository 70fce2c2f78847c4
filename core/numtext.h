#pragma once
// Number text: how every page reads a number from a field and writes a result.
//
// The decimal separator is passed in (the window takes it from the user's locale); no other
// separator is accepted and no digit grouping is ever read or written.
//
//   StrToFloat(" 12,5 ", ',')                 == 12.5L
//   StrToFloat("1.5", ',')                    throws EConvertError
//                                             "'1.5' is not a valid floating point value"
//   FormatFloat("", 100.0 / 3, ',')           == "33,3333333333333"   (general, 15 digits)
//   FormatFloat("0.##", 100.0 / 3, ',')       == "33,33"              (fixed, at most 2 places)
//   FormatFloat("0.###############", 123.456, ',') == "123,456000000000003"
//   FormatFloat("", 0.00009, ',')             == "9E-5"
//   StrToInt(" -12") == -12, StrToInt("$10") == 16, StrToInt("12 ") throws EConvertError
//                                             "'12 ' is not a valid integer value"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/fparith.h"

namespace tarvola {

// The text's number in extended precision; the caller rounds it (RoundToDouble or
// RoundToSingle). Text that is not a number raises EConvertError naming the whole text.
//
// The text: blanks (code 32 only), an optional sign, digits, optionally the separator and
// more digits (at least one digit or the separator), optionally "E" or "e" with an optional
// sign and exponent digits, then blanks. The exponent digits are read one by one while the
// exponent is still below 500; the digit that brings it to 500 or more is the last one read,
// and a digit after it is left over, which makes the text not a number:
//   "1E4999"  reads 4999 (499 < 500 before the last digit), and 10^4999 is beyond the range
//   "1E5000"  reads 500 and leaves the "0": not a number
//   "1E0500"  == 1e500L, accepted (the caller's RoundToDouble raises EOverflow)
//   "1E0000000000001" == 10 (leading zeros keep the exponent at 0)
//   "1E", "1E+", "1E-"  == 1 (an "E" without digits means exponent 0)
// The value is the digits as a whole number times ten to the exponent minus the number of
// fraction digits, rounded once to the nearest extended value (ties to even), however many
// digits the text has; a value that rounds beyond the extended range makes the text not a
// number, one below the least subnormal gives zero. "-0" and "-,0" give -0.0L.
// The separator is expected to be a punctuation character (not a digit, sign, blank or "E").
Extended StrToFloat(std::string_view text, char decimalSeparator);

// The rounding control's places: 0 to 17, and 15 until the user or the settings choose.
inline constexpr int kMaxRoundingPlaces = 17;
inline constexpr int kDefaultRoundingPlaces = 15;

// The only two kinds of format text the program uses: "" (general format, 15 significant
// digits) and "0." followed by 0 to kMaxRoundingPlaces "#" (fixed notation, at most that many
// places).
// Any other format text is a programming error and raises std::invalid_argument.
//
// Both start from the first 18 significant digits of the exact double, rounded to the
// nearest, keep min(E + places, 15 or 18) of them (E: the number of integer digits, negative
// for small fractions) and round half away from zero on the first digit dropped:
//   FormatFloat("", 999999999999999.9, ',') == "1E15"       (the carry raises the exponent)
//   FormatFloat("0.", 9.9999, ',')           == "10"
//   FormatFloat("0.##", 0.005, ',')          == "0,01"      (0.005 is 0.005000000000000000104)
//   FormatFloat("0.##", 1.005, ',')          == "1"         (1.005 is 1.00499999999999989...)
//   FormatFloat("0.", -0.4, ',')             == "0"         (a zero result has no sign)
// General format is fixed notation for 0.0001 <= |x| < 10^15 after rounding and scientific
// otherwise ("6,48E-5", "1E15", "-1,5E300": no "+" and no leading zeros in the exponent).
// Fixed format writes no separator without a fractional digit, and gives values of 10^18
// and more in general format: FormatFloat("0.##", 1e18, ',') == "1E18".
// Infinities and NaNs never reach it from the pages; they give "INF", "-INF" and "NAN".
std::string FormatFloat(std::string_view format, double value, char decimalSeparator);

// The general format: the same text as FormatFloat("", value, decimalSeparator).
std::string FloatToStr(double value, char decimalSeparator);

// A 32-bit signed integer: leading blanks, an optional sign, decimal digits, or hexadecimal
// after "$", "0x" or "0X"; anything else, trailing blanks included, raises EConvertError.
// Decimal text must lie in -2147483648..2147483647. Hexadecimal text is the 32-bit pattern of
// the value, up to 8 significant hex digits, so it wraps into the negative numbers, and a
// sign before it negates that pattern:
//   StrToInt("$FFFFFFFF") == -1, StrToInt("0x80000000") == -2147483648,
//   StrToInt("-$10") == -16, StrToInt("$100000000") throws, StrToInt("2147483648") throws.
std::int32_t StrToInt(std::string_view text);

// Decimal digits, a "-" for negative values, no grouping.
std::string IntToStr(std::int32_t value);

// A whole number as the settings file holds it, or nothing: decimal with an optional sign in
// the signed 32-bit range, or hexadecimal after "$" or "0x" (either case) of at most 32 bits,
// taken as their two's-complement value. No blanks are allowed; callers trim.
//   "-12" -> -12, "+7" -> 7, "$10" -> 16, "0x10" -> 16, "$8000000F" -> -2147483633,
//   "2147483648", "-$1", "0x", "1 2", "yes", "" -> nothing
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);

// The whole number the rounding places' text holds, read as the settings file reads whole
// numbers, unclamped, or 0 for any other text; leading blanks are allowed, trailing ones are
// not: "25" -> 25, " -3" -> -3, "$10" -> 16, "3 " -> 0, "abc" -> 0, "" -> 0. The spin edit
// shows and the settings save the same number for the same text.
int SpinTextValue(std::string_view text);

}  // namespace tarvola
