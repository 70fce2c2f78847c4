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
#include <string>
#include <string_view>

#include "core/fparith.h"

namespace tarvola {

// The text's number in extended precision; the caller rounds it (RoundToDouble or
// RoundToSingle). Text that is not a number raises EConvertError naming the whole text.
Extended StrToFloat(std::string_view text, char decimalSeparator);

// The only two kinds of format text the program uses: "" (general format, 15 significant
// digits) and "0." followed by 0 to 17 "#" (fixed notation, at most that many places).
// Any other format text is a programming error and raises std::invalid_argument.
std::string FormatFloat(std::string_view format, double value, char decimalSeparator);

// The general format: the same text as FormatFloat("", value, decimalSeparator).
std::string FloatToStr(double value, char decimalSeparator);

// A 32-bit signed integer: leading blanks, an optional sign, decimal digits, or hexadecimal
// after "$" or "0x"; anything else, trailing blanks included, raises EConvertError.
std::int32_t StrToInt(std::string_view text);

// Decimal digits, a "-" for negative values, no grouping.
std::string IntToStr(std::int32_t value);

}  // namespace tarvola
