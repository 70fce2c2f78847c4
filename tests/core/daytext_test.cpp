/*
 * Checks the date and time texts: names, weekday numbers, the day page's two lines, the clock, the
 * stopwatch and the locale's long time form. Times travel as a fraction of a day:
 * TimeOfDayFraction builds one, SplitTimeOfDay takes it apart, and the text functions are fed such
 * fractions. Weekdays travel as numbers from 1 for Sunday to 7 for Saturday, from DayOfWeek into
 * WeekLineText. Many expected values sit on an edge, such as half a millisecond, midnight or noon,
 * because rounding and wrapping show there.
 */
#include "core/daytext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace tarvola {
namespace {}  // namespace

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of HmsParts; inside the unnamed namespace it would not be found, and a failure would not show
// the parts as a time.
void PrintTo(const HmsParts& p, std::ostream* os) {
  *os << p.hours << ":" << p.minutes << ":" << p.seconds;
}

namespace {

// A day has 24 * 60 * 60 * 1000 = 86400000 ms. The argument is a double so that a row can ask for
// part of a millisecond, such as 59999.4.
double Ms(double milliseconds) { return milliseconds / 86400000.0; }

// The tables count from 0 while DayOfWeek counts from 1, so weekday 4, Wednesday, is entry 3 here.
// A month number is likewise one more than its entry.
TEST(DayNames, TablesHoldTheRussianNamesSundayAndJanuaryFirst) {
  EXPECT_EQ(WeekdayNames[0], "Воскресенье");
  EXPECT_EQ(WeekdayNames[1], "Понедельник");
  EXPECT_EQ(WeekdayNames[3], "Среда");
  EXPECT_EQ(WeekdayNames[6], "Суббота");
  EXPECT_EQ(MonthNames[0], "Января");
  EXPECT_EQ(MonthNames[4], "Мая");
  EXPECT_EQ(MonthNames[8], "Сентября");
  EXPECT_EQ(MonthNames[11], "Декабря");
  // The longest names fill the 11 letters of the platform's fixed entries: 2 bytes a letter.
  EXPECT_EQ(WeekdayNames[0].size(), 22u);
  EXPECT_EQ(WeekdayNames[1].size(), 22u);
}

TEST(DayOfWeek, KnownDates) {
  struct Row {
    int year, month, day, weekday;
  };
  // The last two rows are consecutive days, Sunday 31 December of year 0 and Monday 1 January of
  // year 1, so the count must run through year 0 without a gap.
  const Row rows[] = {
      {2002, 5, 1, 4},                       // Wednesday
      {2002, 5, 5, 1},                       // Sunday
      {2002, 5, 4, 7},                       // Saturday
      {1970, 1, 1, 5},                       // Thursday
      {2000, 2, 29, 3},                      // a leap day of a century divisible by 400
      {1900, 3, 1, 5},                       // 1900 has no 29 February
      {2024, 12, 31, 3}, {1582, 10, 15, 6},  // the first Gregorian day
      {1, 1, 1, 2},                          // proleptic: a Monday
      {0, 12, 31, 1},                        // 1 BC ends on a Sunday
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.year) + "-" + std::to_string(r.month) + "-" +
                 std::to_string(r.day));
    EXPECT_EQ(DayOfWeek(r.year, r.month, r.day), r.weekday);
  }
}

// The day and the year are written without padding or cutting, as the year 10000 shows. A month
// outside 1 to 12 has no name and throws instead of giving a partial line.
TEST(DateLine, DayWithoutLeadingZeroOneSpaceMonthTwoSpacesYear) {
  EXPECT_EQ(DateLineText(2002, 5, 1), "1 Мая  2002");
  EXPECT_EQ(DateLineText(2002, 5, 9), "9 Мая  2002");
  EXPECT_EQ(DateLineText(2002, 5, 10), "10 Мая  2002");
  EXPECT_EQ(DateLineText(1999, 12, 31), "31 Декабря  1999");
  EXPECT_EQ(DateLineText(2025, 1, 7), "7 Января  2025");
  EXPECT_EQ(DateLineText(10000, 2, 3), "3 Февраля  10000");
  EXPECT_THROW(DateLineText(2002, 13, 1), std::out_of_range);
  EXPECT_THROW(DateLineText(2002, 0, 1), std::out_of_range);
}

// The four characters are the closing parenthesis, a blank, a comma and a blank. The short date
// goes in as given, even when empty, and is not compared with the weekday; a weekday outside 1 to
// 7 throws.
TEST(WeekLine, ShortDateInParenthesesThenFourCharactersThenWeekday) {
  EXPECT_EQ(WeekLineText("01.05.2002", DayOfWeek(2002, 5, 1)), "(01.05.2002) , Среда");
  EXPECT_EQ(WeekLineText("5/5/02", 1), "(5/5/02) , Воскресенье");
  EXPECT_EQ(WeekLineText("", 7), "() , Суббота");
  EXPECT_THROW(WeekLineText("x", 0), std::out_of_range);
  EXPECT_THROW(WeekLineText("x", 8), std::out_of_range);
}

// The day page's two lines for one date, as the window makes them: every weekday in turn,
// a month's last day, a year's, a leap day.
TEST(DateAndWeekLine, OfOneDate) {
  struct Row {
    int year, month, day;
    const char* shortDate;
    const char* dateLine;
    const char* weekLine;
  };
  const Row rows[] = {
      {2002, 5, 2, "02.05.2002", "2 Мая  2002", "(02.05.2002) , Четверг"},
      {2002, 5, 3, "03.05.2002", "3 Мая  2002", "(03.05.2002) , Пятница"},
      {2002, 5, 4, "04.05.2002", "4 Мая  2002", "(04.05.2002) , Суббота"},
      {2002, 5, 5, "05.05.2002", "5 Мая  2002", "(05.05.2002) , Воскресенье"},
      {2002, 5, 6, "06.05.2002", "6 Мая  2002", "(06.05.2002) , Понедельник"},
      {2002, 5, 7, "07.05.2002", "7 Мая  2002", "(07.05.2002) , Вторник"},
      {2002, 5, 8, "08.05.2002", "8 Мая  2002", "(08.05.2002) , Среда"},
      {2002, 5, 9, "09.05.2002", "9 Мая  2002", "(09.05.2002) , Четверг"},
      {2024, 8, 31, "31.08.2024", "31 Августа  2024", "(31.08.2024) , Суббота"},
      {1999, 12, 31, "31.12.1999", "31 Декабря  1999", "(31.12.1999) , Пятница"},
      {2000, 2, 29, "29.02.2000", "29 Февраля  2000", "(29.02.2000) , Вторник"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shortDate);
    EXPECT_EQ(DateLineText(r.year, r.month, r.day), r.dateLine);
    // The weekday comes from DayOfWeek rather than from the row, so this also checks that its
    // numbering matches the one WeekLineText expects.
    EXPECT_EQ(WeekLineText(r.shortDate, DayOfWeek(r.year, r.month, r.day)), r.weekLine);
  }
}

TEST(TimeOfDay, FractionOfADayWithMillisecondResolution) {
  EXPECT_EQ(TimeOfDayFraction(0, 0, 0, 0), 0.0);
  EXPECT_EQ(TimeOfDayFraction(12, 0, 0, 0), 0.5);
  // 9 h 5 min 7 s 250 ms is 32400000 + 300000 + 7000 + 250 = 32707250 ms.
  EXPECT_EQ(TimeOfDayFraction(9, 5, 7, 250), 32707250.0 / 86400000.0);
  EXPECT_LT(TimeOfDayFraction(23, 59, 59, 999), 1.0);
  // Every millisecond of the day reads back as itself.
  for (int ms = 0; ms < 86400000; ms += 999) {
    // The milliseconds argument may exceed 999 and here carries the whole time. A step of 999
    // moves the part below a second back by one each time, so its 1000 values all occur during the
    // loop.
    const HmsParts p = SplitTimeOfDay(TimeOfDayFraction(0, 0, 0, ms));
    ASSERT_EQ(p.hours * 3600 + p.minutes * 60 + p.seconds, ms / 1000) << ms;
  }
}

TEST(TimeOfDay, RoundsToTheMillisecondThenCutsTheSeconds) {
  struct Row {
    double fraction;
    HmsParts parts;
    const char* why;
  };
  // Rounding comes first and cutting second. 59999.4 ms rounds to 59999 and is cut to 59 s, while
  // 59999.6 rounds to 60000 and becomes 0:01:00. Cutting alone would leave the latter at 59 s, so
  // a time that lost a trace in floating point would show a second too few.
  const Row rows[] = {
      {Ms(59900), {0, 0, 59}, "59.9 s is cut to 59 s"},
      {Ms(59999.4), {0, 0, 59}, "below half a millisecond short stays in the 59th second"},
      {Ms(59999.6), {0, 1, 0}, "the nearest millisecond is the next minute"},
      {Ms(3599999.7), {1, 0, 0}, "and the next hour"},
      {Ms(86399999.7), {0, 0, 0}, "the nearest millisecond is midnight: whole days drop"},
      {-Ms(61000), {0, 1, 1}, "a negative value reads as its magnitude"},
      {1.5, {12, 0, 0}, "whole days are dropped"},
      {std::ldexp(1.0, 600), {0, 0, 0}, "a whole number of days, however large"},
      {NAN, {0, 0, 0}, "not a number reads as midnight"},
      {INFINITY, {0, 0, 0}, "nor does an infinity fail"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    EXPECT_EQ(SplitTimeOfDay(r.fraction), r.parts);
  }
}

// The 999 ms in two of the rows must not push the shown second up: 9:05:07.999 still reads
// 9:05:07.
TEST(HomeTime, HoursWithoutLeadingZeroTwoDigitMinutesAndSeconds) {
  EXPECT_EQ(HomeTimeText(0.0), "0:00:00");
  EXPECT_EQ(HomeTimeText(TimeOfDayFraction(9, 5, 7, 999)), "9:05:07");
  EXPECT_EQ(HomeTimeText(TimeOfDayFraction(23, 59, 59, 999)), "23:59:59");
  EXPECT_EQ(HomeTimeText(TimeOfDayFraction(13, 0, 0, 0)), "13:00:00");
}

TEST(Elapsed, StopwatchText) {
  const double start = TimeOfDayFraction(10, 0, 0, 0);
  EXPECT_EQ(ElapsedText(start, start), "0:00:00");
  EXPECT_EQ(ElapsedText(start, start + Ms(59900)), "0:00:59");
  EXPECT_EQ(ElapsedText(start, TimeOfDayFraction(10, 1, 0, 0)), "0:01:00");
  EXPECT_EQ(ElapsedText(TimeOfDayFraction(0, 0, 0, 0), TimeOfDayFraction(23, 59, 59, 999)),
            "23:59:59");
  // The milliseconds take part in the subtraction before the cut: 13:04:05.300 - 1:02:03.400 =
  // 12:02:01.900, shown as 12:02:01. Subtracting the already cut times would give 12:02:02.
  EXPECT_EQ(ElapsedText(TimeOfDayFraction(1, 2, 3, 400), TimeOfDayFraction(13, 4, 5, 300)),
            "12:02:01");
}

TEST(Elapsed, RunAcrossMidnightCountsUpTheTrueElapsedTime) {
  const double start = TimeOfDayFraction(23, 59, 30, 0);
  EXPECT_EQ(ElapsedText(start, TimeOfDayFraction(23, 59, 59, 999)), "0:00:29");
  // An end before the start counts as the next day: 0:00:00 - 23:59:30 is negative, and one day
  // added gives 30 s.
  EXPECT_EQ(ElapsedText(start, TimeOfDayFraction(0, 0, 0, 0)), "0:00:30");
  EXPECT_EQ(ElapsedText(start, TimeOfDayFraction(0, 0, 10, 0)), "0:00:40");
  EXPECT_EQ(ElapsedText(start, TimeOfDayFraction(23, 59, 29, 0)), "23:59:59");
  EXPECT_EQ(ElapsedText(TimeOfDayFraction(12, 0, 0, 1), TimeOfDayFraction(12, 0, 0, 0)),
            "23:59:59");  // a millisecond short of a full day: only times of day are kept
}

// Sets just the twelve-hour fields. The separator, the gap and the hour without a leading zero
// stay at the defaults of LongTimeForm, on which the expected texts below rely.
LongTimeForm TwelveHour(bool markerFirst = false) {
  LongTimeForm form;
  form.twelveHour = true;
  form.amText = "AM";
  form.pmText = "PM";
  form.markerFirst = markerFirst;
  return form;
}

TEST(TimeText, LocaleForms) {
  LongTimeForm zero;
  zero.leadingZeroHour = true;
  LongTimeForm dots;
  dots.separator = ".";
  // With both marker texts empty the gap must go too, so 13:00 reads "1:00:00" without a trailing
  // blank.
  LongTimeForm noMarkers = TwelveHour();
  noMarkers.amText.clear();
  noMarkers.pmText.clear();
  struct Row {
    double fraction;
    LongTimeForm form;
    const char* text;
  };
  // On the twelve-hour clock hour 0 is written 12 with AM, hour 12 stays 12 with PM, and 13
  // becomes 1.
  const Row rows[] = {
      {TimeOfDayFraction(9, 5, 7, 0), zero, "09:05:07"},
      {TimeOfDayFraction(19, 5, 7, 0), zero, "19:05:07"},
      {TimeOfDayFraction(9, 5, 7, 0), dots, "9.05.07"},
      {TimeOfDayFraction(0, 5, 7, 0), TwelveHour(), "12:05:07 AM"},
      {TimeOfDayFraction(11, 59, 59, 999), TwelveHour(), "11:59:59 AM"},
      {TimeOfDayFraction(12, 0, 0, 0), TwelveHour(), "12:00:00 PM"},
      {TimeOfDayFraction(13, 0, 0, 0), TwelveHour(true), "PM 1:00:00"},
      {TimeOfDayFraction(13, 0, 0, 0), noMarkers, "1:00:00"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(TimeText(r.fraction, r.form), r.text);
  }
}

TEST(TimeText, PatternsOfLocaleLibraries) {
  struct Row {
    const char* pattern;
    bool leadingZero, twelveHour, markerFirst;
    const char* separator;
    const char* gap;
    const char* sample;  // 13:04:05 in that form
  };
  // The letter h alone does not select the twelve-hour clock; an AP or ap marker does. Quoted text
  // belongs to the separator, and a doubled quote stands for one quote character, so " '' " yields
  // blank, quote, blank.
  const Row rows[] = {
      {"HH:mm:ss t", true, false, false, ":", " ", "13:04:05"},  // zone names are dropped
      {"H:mm:ss", false, false, false, ":", " ", "13:04:05"},
      {"h:mm:ss", false, false, false, ":", " ", "13:04:05"},  // no marker: 24-hour
      {"h:mm:ss AP", false, true, false, ":", " ", "1:04:05 pm"},
      {"hh:mm:ss ap t", true, true, false, ":", " ", "01:04:05 pm"},
      {"AP h:mm:ss", false, true, true, ":", " ", "pm 1:04:05"},
      {"aph:mm:ss", false, true, true, ":", "", "pm1:04:05"},
      {"H.mm.ss", false, false, false, ".", " ", "13.04.05"},
      {"HH'h'mm'h'ss", true, false, false, "h", " ", "13h04h05"},
      {"HH '' mm '' ss", true, false, false, " ' ", " ", "13 ' 04 ' 05"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pattern);
    const LongTimeForm form = LongTimeFormFromPattern(r.pattern, "am", "pm");
    EXPECT_EQ(form.leadingZeroHour, r.leadingZero);
    EXPECT_EQ(form.twelveHour, r.twelveHour);
    EXPECT_EQ(form.separator, r.separator);
    // Marker position and gap have no effect on a 24-hour text, so those columns are not compared
    // for such rows.
    if (r.twelveHour) {
      EXPECT_EQ(form.markerFirst, r.markerFirst);
      EXPECT_EQ(form.markerGap, r.gap);
    }
    // The sample tells the forms apart: 13 differs from 1 on the twelve-hour clock, and 4 and 5
    // show that minutes and seconds are padded to two digits.
    EXPECT_EQ(TimeText(TimeOfDayFraction(13, 4, 5, 0), form), r.sample);
  }
}

}  // namespace
}  // namespace tarvola
