#pragma once
// The texts of the day page: the date line, the weekday line, the clock and the stopwatch.
//
// Names are the program's own Russian words, whatever the locale:
//   DateLineText(2002, 5, 1)          == "1 Мая  2002"        (one space, then two)
//   WeekLineText("01.05.2002", 4)     == "(01.05.2002) , Среда"
//   DayOfWeek(2002, 5, 1)             == 4                    (1 is Sunday, 7 Saturday)
// Times of day are fractions of a day, as the clock gives them:
//   TimeOfDayFraction(9, 5, 7, 0)     == 32707000.0 / 86400000
//   HomeTimeText(that)                == "9:05:07"
//   ElapsedText(start, now)           == "0:00:40" for 23:59:30 -> 00:00:10
// All texts are UTF-8.

#include <array>
#include <string>
#include <string_view>

namespace tarvola {

// Indexed by weekday number - 1 (DayOfWeek gives 1 for Sunday).
inline constexpr std::array<std::string_view, 7> WeekdayNames = {
    "Воскресенье", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота"};

// Genitive case, the form that follows a day number; indexed by month - 1.
inline constexpr std::array<std::string_view, 12> MonthNames = {
    "Января", "Февраля", "Марта",    "Апреля",  "Мая",    "Июня",
    "Июля",   "Августа", "Сентября", "Октября", "Ноября", "Декабря"};

// Weekday number of a date of the proleptic Gregorian calendar: 1 = Sunday ... 7 = Saturday.
// Years -32767..32767 (std::chrono's calendar; year 0 is 1 BC); month 1..12 and day 1..31.
int DayOfWeek(int year, int month, int day);

// Day number without a leading zero, " ", the month's name, "  ", the year with all its
// digits. Throws std::out_of_range for a month outside 1..12.
std::string DateLineText(int year, int month, int day);

// "(" + shortDate + ") , " + the weekday's name. The short date is the locale's text for the
// same day, made by the caller. Throws std::out_of_range for a weekday outside 1..7.
std::string WeekLineText(std::string_view shortDate, int weekday);

// (h*3600000 + m*60000 + s*1000 + ms) / 86400000: at least 0 and below 1 for a valid time.
double TimeOfDayFraction(int hours, int minutes, int seconds, int milliseconds);

struct HmsParts {
  int hours;    // 0..23
  int minutes;  // 0..59
  int seconds;  // 0..59
  friend bool operator==(const HmsParts&, const HmsParts&) = default;
};

// The clock reading of a fraction of a day, as the time texts show it: the value is first
// taken to the nearest whole millisecond (ties to even), then the seconds are cut, never
// rounded up. A negative value reads as its magnitude, and whole days are dropped, so
// 1.5 reads 12:00:00. A value that is not finite reads 0:00:00.
//   SplitTimeOfDay(59.9 / 86400)       == {0, 0, 59}
//   SplitTimeOfDay(59999.5 / 86400000) == {0, 1, 0}   (the half millisecond rounds up)
HmsParts SplitTimeOfDay(double fraction);

// The home locale's long time form: hours without a leading zero, two-digit minutes and
// seconds, colons; no marker and no time-zone name. HomeTimeText(0) == "0:00:00".
std::string HomeTimeText(double fraction);

// The stopwatch display for a run that started at `start` and was sampled at `now` (both
// times of day), always in the home form whatever the locale's clock looks like.
// A tick after midnight of a run started before it gives a negative difference: one day is
// added, so the display keeps counting up the true elapsed time instead of counting down.
// Only times of day are kept, so a run of a day or more wraps round to 0:00:00 again.
std::string ElapsedText(double start, double now);

// A locale's long time form, enough to write a clock the way the user's settings want it.
struct LongTimeForm {
  bool leadingZeroHour = false;  // "09:05:07" rather than "9:05:07"
  bool twelveHour = false;       // hours 12, 1..11 with a marker
  std::string separator = ":";
  std::string amText;           // marker before noon, written only with twelveHour
  std::string pmText;           // marker from noon on
  bool markerFirst = false;     // "AM 9:05:07" rather than "9:05:07 AM"
  std::string markerGap = " ";  // between the marker and the time
};

// The program's home form (Russian): the shape of "0:00:00".
LongTimeForm HomeLongTimeForm();

// Reads a time pattern in the letters that locale libraries hand out ("HH:mm:ss",
// "h:mm:ss AP", "ap h:mm:ss"): H/HH = 24-hour, h/hh = 12-hour when an AP/ap/A/a marker is in
// the pattern (24-hour otherwise), the doubled letter gives the leading zero; the separator
// is the text between the hours and the minutes; text in single quotes is literal. Time-zone
// letters (t) and anything after the seconds other than the marker are dropped: the clock
// never shows a zone name.
//   LongTimeFormFromPattern("h:mm:ss AP", "AM", "PM") -> twelveHour, marker after, gap " "
LongTimeForm LongTimeFormFromPattern(std::string_view pattern, std::string amText,
                                     std::string pmText);

// The clock text of a time of day in the given form; digits as SplitTimeOfDay reads them.
//   TimeText(TimeOfDayFraction(0, 5, 7, 0), {twelve-hour, "AM", "PM"}) == "12:05:07 AM"
std::string TimeText(double fraction, const LongTimeForm& form);

}  // namespace tarvola
