/*
 * Pins down how number texts are read and written. StrToFloat turns text into an extended value
 * with one correct rounding and leaves narrowing to double to RoundToDouble; FormatFloat and
 * FloatToStr go the other way, from a double to text. The integer readers differ in how they fail:
 * StrToInt throws an error naming the text, ParseProfileInteger returns no value, and
 * SpinTextValue gives 0. Expected values lie mostly at edges of range, rounding and notation,
 * where a small change of method would show.
 */
#include "core/numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "core/errors.h"
#include "core/fparith.h"

namespace tarvola {
namespace {

// Bit-for-bit: the sign of a zero and the last bit of the significand both matter.
::testing::AssertionResult SameExtended(Extended got, Extended want) {
  // The x87 extended format holds its value in 10 bytes; what follows in the variable is padding
  // with no defined content, so comparing sizeof bytes could fail for equal values. Comparing with
  // == would take -0 for 0.
  if (std::memcmp(&got, &want, 10) == 0) return ::testing::AssertionSuccess();
  char text[128];
  // The hexadecimal form shows the exact bits, and 21 significant digits are enough to tell
  // neighbouring extended values apart.
  std::snprintf(text, sizeof text, "got %La (%.21Lg), want %La (%.21Lg)", got, got, want, want);
  return ::testing::AssertionFailure() << text;
}

// Places(2) is "0.##", at most two decimals. Places(0) is "0." with the point kept, since a bare
// "0" is refused as a format.
std::string Places(int n) { return "0." + std::string(static_cast<std::size_t>(n), '#'); }

// ---- Reading ------------------------------------------------------------------------------

TEST(StrToFloat, ReadsTheNumberForms) {
  // Digits may be missing on either side of the separator, or on both, and an exponent mark
  // without digits counts as exponent 0. Blanks around the number are skipped.
  struct Case {
    const char* text;
    Extended value;
  } const cases[] = {
      {" 12,5 ", 12.5L},
      {"+7", 7.0L},
      {",5", 0.5L},
      {"5,", 5.0L},
      {",", 0.0L},
      {"1e3", 1000.0L},
      {"1E+3", 1000.0L},
      {"1E", 1.0L},
      {"1E+", 1.0L},
      {"1E-", 1.0L},
      {"-2,5e-1", -0.25L},
      {"   0,1", 0.1L},
      {"0,1", 0.1L},  // the extended value nearest to a tenth, not the double's
      {"100", 100.0L},
      {"007,500", 7.5L},
      {"12345678901234567890123", 12345678901234567890123.0L},
      {"0,000000000000000000000000000001", 1e-30L},
      {"1,7976931348623157E308", 1.7976931348623157e308L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(SameExtended(StrToFloat(c.text, ','), c.value));
  }
}

// -0 == 0 holds, so comparing values cannot see a lost sign; signbit can. The sign has to survive
// an exponent too, even one that is far out of range for a non-zero number.
TEST(StrToFloat, NegativeZeroKeepsItsSign) {
  for (const char* text : {"-0", "-0,0", "-,", "-0E5", "-0,000E-4999"}) {
    SCOPED_TRACE(text);
    const Extended v = StrToFloat(text, ',');
    EXPECT_EQ(v, 0.0L);
    EXPECT_TRUE(std::signbit(v));
  }
  EXPECT_FALSE(std::signbit(StrToFloat("0", ',')));
}

TEST(StrToFloat, RejectsEverythingElseNamingTheWholeText) {
  // Blanks are accepted around a number but not inside it, and tabs, line feeds and the no-break
  // space are not accepted at all. A separator or point after the complete number is left over and
  // fails the whole text.
  for (const char* text :
       {"1 000", "12,5,0", "1.5", "-",   "+",     "E5",   "e",      "  ",   "",
        "\t1",   "1\t",    "1\n", "- 1", "++1",   "1E 5", "1,5 E3", "1e5e", "1E5,",
        "0x10",  "$10",    "inf", "nan", "1E+-3", "1,5.", "\u00a01"}) {
    SCOPED_TRACE(text);
    try {
      StrToFloat(text, ',');
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      // The message quotes the text as typed, with its blanks and control characters, not a
      // trimmed copy.
      EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloat, TakesOnlyTheSeparatorItIsGiven) {
  EXPECT_TRUE(SameExtended(StrToFloat("1.5", '.'), 1.5L));
  EXPECT_TRUE(SameExtended(StrToFloat(" -.25e1 ", '.'), -2.5L));
  EXPECT_THROW(StrToFloat("1,5", '.'), EConvertError);
  EXPECT_THROW(StrToFloat("1.5", ','), EConvertError);
}

// The exponent is read digit by digit only while it is below 500: the digit that reaches 500
// or more is the last one taken, so at most 4999 is read and anything after it is left over.
TEST(StrToFloat, ExponentDigitsStopOnceTheExponentReaches500) {
  // For 1E4932 the exponent grows 4, 49, 493, still below 500, so the 2 is taken as well. Leading
  // zeros leave it at 0 and may be as many as one likes. The range is judged on the finished
  // number: 0,0001E4936 is 1E4932 and fits, although its exponent alone would not.
  struct Case {
    const char* text;
    Extended value;
  } const accepted[] = {
      {"1E0000000000001", 10.0L}, {"1E499", 1e499L},
      {"1E500", 1e500L},          {"1E0500", 1e500L},
      {"1E4932", 1e4932L},        {"1E-4950", 1e-4950L},  // subnormal in extended
      {"1E-4999", 0.0L},                                  // underflows to zero silently
      {"0E4999", 0.0L},           {"0,0001E4936", 1e4932L},
      {"100000E-4955", 1e-4950L},
  };
  for (const Case& c : accepted) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(SameExtended(StrToFloat(c.text, ','), c.value));
  }
  // 0E5000 fails although its value would be zero: reading stops at 500 and the last 0 is left
  // over. 0E4999 above is read whole and passes.
  for (const char* text : {"1E4999",    // 4999 is read whole; 10^4999 is beyond the range
                           "1E4933",    // beyond the range as well
                           "1,2E4932",  // just above the largest extended value
                           "1E5000",    // 500 read, "0" left over
                           "1E-5000", "1E50000", "1E4999 9", "0E5000"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StrToFloat(text, ','), EConvertError);
  }
}

// The reader accepts 1E400 because extended can hold it. The overflow arises in RoundToDouble, as
// EOverflow and not EConvertError, so callers see two distinct errors. In the other direction
// 1E-400 quietly becomes 0.
TEST(StrToFloat, ValuesBeyondDoubleAreLeftToTheCallersRounding) {
  const Extended v = StrToFloat("1E400", ',');
  EXPECT_TRUE(SameExtended(v, 1e400L));
  EXPECT_THROW(RoundToDouble(v), EOverflow);
  EXPECT_EQ(RoundToDouble(StrToFloat("1E-400", ',')), 0.0);
}

TEST(StrToFloat, EdgesOfTheExtendedRange) {
  // The digits given round to exactly the largest extended value; 1,2E4932 in the test before lies
  // above it and is refused.
  EXPECT_TRUE(SameExtended(StrToFloat("1,18973149535723176502E4932", ','), LDBL_MAX));
  EXPECT_TRUE(SameExtended(StrToFloat("3,3621031431120935063E-4932", ','), LDBL_MIN));
  EXPECT_TRUE(SameExtended(StrToFloat("3,64519953188247460253E-4951", ','), LDBL_TRUE_MIN));
  // Half the least subnormal is 1,822599765941237301264202...E-4951: just below it rounds
  // to zero, just above it to the least subnormal.
  EXPECT_TRUE(SameExtended(StrToFloat("1,82259976594123730126E-4951", ','), 0.0L));
  EXPECT_TRUE(SameExtended(StrToFloat("1,82259976594123730127E-4951", ','), LDBL_TRUE_MIN));
}

// One rounding from the exact decimal value: the tie 1 + 2^-64 between 1 and the next
// extended value goes to even (1), and a non-zero digit however far behind it tips it up.
TEST(StrToFloat, RoundsTheExactValueOnceHoweverManyDigits) {
  // An extended significand has 64 bits, so the neighbour of 1 is 1 + 2^-63 and this text lies
  // exactly halfway. A reader that dropped digits beyond some fixed count would miss the final 1
  // after 20000 zeros and round down.
  const std::string tie = "1,0000000000000000000542101086242752217003726400434970855712890625";
  const Extended next = std::nextafter(1.0L, 2.0L);
  EXPECT_TRUE(SameExtended(StrToFloat(tie, ','), 1.0L));
  EXPECT_TRUE(SameExtended(StrToFloat(tie + std::string(20000, '0'), ','), 1.0L));
  EXPECT_TRUE(SameExtended(StrToFloat(tie + std::string(20000, '0') + "1", ','), next));
  // Just below the tie, with many nines.
  std::string below = tie;
  // Turning the last 5 into a 4 and adding nines gives a value below the tie by a tiny amount.
  // Rounding the digits first and the binary value afterwards would bring it back to the tie.
  below.back() = '4';
  EXPECT_TRUE(SameExtended(StrToFloat(below + std::string(15000, '9'), ','), 1.0L));
  // Leading zeros do not count as digits.
  EXPECT_TRUE(SameExtended(StrToFloat(std::string(30000, '0') + "12,5", ','), 12.5L));
  // 4000 zeros and a 1 after the separator make 10^-4001, which the exponent 4001 brings back to
  // exactly 1. Neither the zeros nor the large exponent may be judged on its own.
  EXPECT_TRUE(SameExtended(StrToFloat("0," + std::string(4000, '0') + "1E4001", ','), 1.0L));
}

// glibc's strtold rounds correctly to extended: it serves as the oracle for random digit
// strings and exponents over the whole range, from a fixed seed.
TEST(StrToFloat, AgreesWithACorrectlyRoundingReader) {
  // With a fixed seed the same 3000 texts come up in each run, so a failure can be repeated from
  // its trace.
  std::mt19937_64 rng(20240607);
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    // One text in ten has up to 400 digits, the others up to 30, so both short numbers and far
    // longer ones than extended can hold are covered.
    const int digits = 1 + static_cast<int>(rng() % (i % 10 == 0 ? 400 : 30));
    for (int d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + rng() % 10));
    // The point may land before the first digit or after the last, which gives forms such as ".12"
    // and "12.".
    text.insert(static_cast<std::size_t>(rng() % (text.size() + 1)), 1, '.');
    // The range is -4900 to 4899, which stays within the exponents StrToFloat reads whole. Every
    // third text uses the remainder by 40 instead, -39 to 39, so ordinary sizes are well
    // represented.
    const int exponent = static_cast<int>(rng() % 9800) - 4900;
    text.push_back('e');
    text.append(std::to_string(i % 3 == 0 ? exponent % 40 : exponent));
    SCOPED_TRACE(text);
    const Extended want = std::strtold(text.c_str(), nullptr);
    // strtold reports overflow as infinity where StrToFloat throws, so the two outcomes are
    // matched here. Underflow needs no such case, as both return a subnormal or zero.
    if (std::isinf(want)) {
      EXPECT_THROW(StrToFloat(text, '.'), EConvertError);
    } else {
      EXPECT_TRUE(SameExtended(StrToFloat(text, '.'), want));
    }
  }
}

// ---- Writing ------------------------------------------------------------------------------

struct FormatRow {
  // One value with its expected text in the general form, which has up to 15 significant digits,
  // and with at most 0, 2, 15 and 17 decimals. Trailing zeros are dropped, so the columns often
  // agree.
  const char* name;
  double value;
  const char* general;
  const char* places0;
  const char* places2;
  const char* places15;
  const char* places17;
};

void CheckRows(const FormatRow* begin, const FormatRow* end) {
  for (const FormatRow* row = begin; row != end; ++row) {
    SCOPED_TRACE(row->name);
    // An empty format and FloatToStr must give the same text, hence one column for both.
    EXPECT_EQ(FormatFloat("", row->value, ','), row->general);
    EXPECT_EQ(FloatToStr(row->value, ','), row->general);
    EXPECT_EQ(FormatFloat(Places(0), row->value, ','), row->places0);
    EXPECT_EQ(FormatFloat(Places(2), row->value, ','), row->places2);
    EXPECT_EQ(FormatFloat(Places(15), row->value, ','), row->places15);
    EXPECT_EQ(FormatFloat(Places(17), row->value, ','), row->places17);
  }
}

TEST(FormatFloat, ResultsWithTheDecimalComma) {
  // -0.4 without decimals is "0", not "-0": the sign goes when nothing but zeros remains. 0.005
  // gives 0,01 but 1.005 gives 1, because the double nearest 1.005 lies just below it, as the
  // 17-place column shows. The general form turns to an exponent below 0,0001 and from 1E15 up,
  // the formats with places not until 1E18.
  const FormatRow rows[] = {
      {"0.1", 0.1, "0,1", "0", "0,1", "0,1", "0,10000000000000001"},
      {"100/3", 100.0 / 3, "33,3333333333333", "33", "33,33", "33,333333333333336",
       "33,3333333333333357"},
      {"2.5", 2.5, "2,5", "3", "2,5", "2,5", "2,5"},
      {"-2.5", -2.5, "-2,5", "-3", "-2,5", "-2,5", "-2,5"},
      {"-0.4", -0.4, "-0,4", "0", "-0,4", "-0,4", "-0,40000000000000002"},
      {"0.005", 0.005, "0,005", "0", "0,01", "0,005", "0,005"},
      {"1.005", 1.005, "1,005", "1", "1", "1,005", "1,00499999999999989"},
      {"0.00009", 0.00009, "9E-5", "0", "0", "0,00009", "0,00009"},
      {"0.0000648", 0.0000648, "6,48E-5", "0", "0", "0,0000648", "0,0000648"},
      {"999999999999999", 999999999999999.0, "999999999999999", "999999999999999",
       "999999999999999", "999999999999999", "999999999999999"},
      {"1e15", 1e15, "1E15", "1000000000000000", "1000000000000000", "1000000000000000",
       "1000000000000000"},
      {"1e18", 1e18, "1E18", "1E18", "1E18", "1E18", "1E18"},
      {"0", 0.0, "0", "0", "0", "0", "0"},
      {"-0", -0.0, "0", "0", "0", "0", "0"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

TEST(FormatFloat, BoundariesOfTheDigitGeneration) {
  // Notation is chosen after rounding: the double just below 0.0001 rounds to 0,0001 and is
  // written out, not as an exponent. At most 18 significant digits are produced, so 123.456 shows
  // 15 decimals even when 17 are allowed. A value too small for the places becomes a plain 0,
  // while the general form still gives its digits.
  const FormatRow rows[] = {
      // Carries that run out of the first digit raise the exponent.
      {"below 10", 9.999999999999998, "10", "10", "10", "9,999999999999998", "9,99999999999999822"},
      {"below 1", 0.9999999999999999, "1", "1", "1", "1", "0,99999999999999989"},
      {"below 1e15 by a half", 999999999999999.5, "1E15", "1000000000000000", "999999999999999,5",
       "999999999999999,5", "999999999999999,5"},
      {"999999999999999.375", 999999999999999.4, "999999999999999", "999999999999999",
       "999999999999999,38", "999999999999999,375", "999999999999999,375"},
      {"below 0.0001", 9.999999999999999e-05, "0,0001", "0", "0", "0,0001", "0,0001"},
      // The largest double below 10^18 still has 18 digits: fixed notation, all of them.
      {"below 1e18", 999999999999999872.0, "1E18", "999999999999999872", "999999999999999872",
       "999999999999999872", "999999999999999872"},
      {"18 digits", 123456789012345678.0, "1,23456789012346E17", "123456789012345680",
       "123456789012345680", "123456789012345680", "123456789012345680"},
      {"1e16", 1e16, "1E16", "10000000000000000", "10000000000000000", "10000000000000000",
       "10000000000000000"},
      // Halves round away from zero, on the 18 digits of the exact double.
      {"0.5", 0.5, "0,5", "1", "0,5", "0,5", "0,5"},
      {"-0.5", -0.5, "-0,5", "-1", "-0,5", "-0,5", "-0,5"},
      {"0.15", 0.15, "0,15", "0", "0,15", "0,15", "0,14999999999999999"},
      {"2/3", 2.0 / 3, "0,666666666666667", "1", "0,67", "0,666666666666667",
       "0,66666666666666663"},
      {"123.456", 123.456, "123,456", "123", "123,46", "123,456000000000003",
       "123,456000000000003"},
      {"0.0001", 0.0001, "0,0001", "0", "0", "0,0001", "0,0001"},
      {"many places lost", 0.000123456789012345678, "0,000123456789012346", "0", "0",
       "0,000123456789012", "0,00012345678901235"},
      // The ends of the double range.
      {"largest", DBL_MAX, "1,79769313486232E308", "1,79769313486232E308", "1,79769313486232E308",
       "1,79769313486232E308", "1,79769313486232E308"},
      {"-largest", -DBL_MAX, "-1,79769313486232E308", "-1,79769313486232E308",
       "-1,79769313486232E308", "-1,79769313486232E308", "-1,79769313486232E308"},
      {"smallest normal", DBL_MIN, "2,2250738585072E-308", "0", "0", "0", "0"},
      {"smallest subnormal", DBL_TRUE_MIN, "4,94065645841247E-324", "0", "0", "0", "0"},
      {"-subnormal", -5 * DBL_TRUE_MIN, "-2,47032822920623E-323", "0", "0", "0", "0"},
      {"1.5e300", 1.5e300, "1,5E300", "1,5E300", "1,5E300", "1,5E300", "1,5E300"},
      {"1e-300", 1e-300, "1E-300", "0", "0", "0", "0"},
  };
  CheckRows(std::begin(rows), std::end(rows));
}

TEST(FormatFloat, EveryNumberOfPlaces) {
  // The position in the array is the number of places, 0 to 17, so the loop bound below must match
  // its length.
  const char* const expected[] = {
      "3",
      "3,1",
      "3,14",
      "3,142",
      "3,1416",
      "3,14159",
      "3,141593",
      "3,1415927",
      "3,14159265",
      "3,141592654",
      "3,1415926536",
      "3,14159265359",
      "3,14159265359",  // ...358979 rounds up into a zero, which is dropped
      "3,1415926535898",
      "3,14159265358979",
      "3,141592653589793",
      "3,1415926535897931",
      "3,14159265358979312",
  };
  for (int n = 0; n <= 17; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(FormatFloat(Places(n), 3.141592653589793, ','), expected[n]);
  }
}

TEST(FormatFloat, WritesTheSeparatorItIsGiven) {
  EXPECT_EQ(FormatFloat("", 2.5, '.'), "2.5");
  // 0.125 is exact in binary and therefore a true half: away from zero gives -0.13, whereas
  // rounding to even would give -0.12.
  EXPECT_EQ(FormatFloat(Places(2), -0.125, '.'), "-0.13");
  EXPECT_EQ(FormatFloat("", 6.48e-5, '.'), "6.48E-5");
  EXPECT_EQ(FloatToStr(1234567.0, '.'), "1234567");
}

TEST(FormatFloat, OtherFormatTextsAreProgrammingErrors) {
  // Accepted are the empty text and "0." followed by up to 17 "#". A format near to that, even one
  // with a single extra blank, throws instead of being treated as the general form.
  for (const std::string& format :
       {Places(18), std::string("0"), std::string("#"), std::string("0,##"), std::string("0.00"),
        std::string(".##"), std::string("0.#0"), std::string(" "), std::string("0.## ")}) {
    SCOPED_TRACE(format);
    EXPECT_THROW(FormatFloat(format, 1.0, ','), std::invalid_argument);
  }
}

// The format has no influence on these names; an infinity keeps its minus sign.
TEST(FormatFloat, NonFiniteValuesAreNamed) {
  EXPECT_EQ(FormatFloat("", std::numeric_limits<double>::infinity(), ','), "INF");
  EXPECT_EQ(FormatFloat(Places(2), -std::numeric_limits<double>::infinity(), ','), "-INF");
  EXPECT_EQ(FloatToStr(std::numeric_limits<double>::quiet_NaN(), ','), "NAN");
}

// What a page writes reads back as the same double when all 17 places are shown.
TEST(FormatFloat, SeventeenPlacesReadBack) {
  // 17 significant digits identify a double. From 0.1 upwards 17 decimals supply at least that
  // many, so these values survive; a much smaller one would lose digits to its leading zeros.
  for (double x : {0.1, 100.0 / 3, 1.005, 123.456, 2.0 / 3, 12345.678901234567}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(RoundToDouble(StrToFloat(FormatFloat(Places(17), x, ','), ',')), x);
  }
}

// ---- Integers -----------------------------------------------------------------------------

TEST(StrToInt, ReadsDecimalAndHexadecimal) {
  // Hexadecimal digits fill 32 bits, which are then taken as a signed number: $FFFFFFFF is -1, and
  // the sign in front negates that, so -$FFFFFFFF is 1. Decimal input has no such wrapping and
  // must lie in the signed range.
  struct Case {
    const char* text;
    std::int32_t value;
  } const cases[] = {
      {"12", 12},
      {" 12", 12},
      {"   -12", -12},
      {"+7", 7},
      {"007", 7},
      {"0", 0},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"$10", 16},
      {"0x10", 16},
      {"0X1f", 31},
      {"$aBc", 0xABC},
      {"-$10", -16},
      {"+0x10", 16},
      {"$000000010", 16},
      {"$7FFFFFFF", 2147483647},
      {"$80000000", std::numeric_limits<std::int32_t>::min()},
      {"$FFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToInt(c.text), c.value);
  }
}

TEST(StrToInt, RejectsEverythingElseNamingTheText) {
  // Blanks are skipped in front but not behind, so " 12" is read and "12 " is refused. A sign must
  // come before the hexadecimal prefix, never after it, and $100000000 fails because it needs a
  // 33rd bit.
  for (const char* text : {"12 ",
                           "",
                           " ",
                           "-",
                           "+",
                           "$",
                           "0x",
                           "-$",
                           "2147483648",
                           "-2147483649",
                           "99999999999999999999",
                           "$100000000",
                           "0x1FFFFFFFF",
                           "1.5",
                           "1,5",
                           "1e3",
                           "\t1",
                           "- 1",
                           "$-1",
                           "$ 1",
                           "0x-1",
                           "$G",
                           "12a",
                           "abc",
                           "x10",
                           "00x10",
                           "--1"}) {
    SCOPED_TRACE(text);
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(IntToStr, PlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(12), "12");
  EXPECT_EQ(IntToStr(-1), "-1");
  EXPECT_EQ(IntToStr(100000), "100000");
  EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::max()), "2147483647");
  // The smallest value has no positive counterpart in 32 bits, so code that negates first and then
  // writes the digits would overflow here.
  EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(ParseProfileInteger, DecimalWithSignOrHexadecimalInThirtyTwoBits) {
  // Hexadecimal wraps as in StrToInt, so $8000000F is -2147483648 + 15 = -2147483633, but a sign
  // before the prefix is refused: -$1 gives no value here, while StrToInt reads -$10 as -16.
  struct Case {
    const char* text;
    // The optional keeps a stored 0 apart from a text that cannot be read.
    std::optional<std::int32_t> value;
  } const cases[] = {
      {"0", 0},
      {"-12", -12},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$10", 16},
      {"0x10", 16},
      {"0XfF", 255},
      {"$8000000F", -2147483633},
      {"$FFFFFFFF", -1},
      {"$100000000", std::nullopt},
      {"-$1", std::nullopt},
      {"$-1", std::nullopt},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"1 2", std::nullopt},
      {"12abc", std::nullopt},
      {"yes", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseProfileInteger(c.text), c.value);
  }
}

TEST(SpinTextValue, WholeNumberUnclampedOrZero) {
  struct Case {
    const char* text;
    // 0 stands both for the number 0 and for unreadable text, so the caller cannot tell them
    // apart. Blanks follow the rule of StrToInt: " 7" is 7, "7 " is 0.
    int value;
  } const cases[] = {{"15", 15}, {"25", 25}, {"-4", -4}, {" 7", 7}, {"$10", 16},
                     {"7 ", 0},  {"abc", 0}, {"", 0},    {"1.5", 0}};
  for (const Case& c : cases) EXPECT_EQ(SpinTextValue(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace tarvola
