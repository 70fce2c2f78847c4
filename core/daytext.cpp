// Hand-written: no formatter writes a fraction of a day in a locale's time form less its zone.
#include "core/daytext.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numtext.h"

namespace tarvola {

namespace {

// Turns dates and fractions of a day into the texts a user reads. A fraction passes through
// SplitTimeOfDay, which makes whole hours, minutes and seconds of it, and TimeText then lays these
// out as a LongTimeForm describes. That form is either the fixed home one or is read from a
// locale's pattern, which is first cut into tokens and then searched by position. Nothing is kept
// between calls.
constexpr long double kMillisecondsPerDay = 86400000.0L;

// Holds for 0 to 99 only, since each digit is a single character: 7 gives "07".
std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

int DayOfWeek(int year, int month, int day) {
  // A day past the month's end is counted on from its first day, so 31 April gives the weekday of
  // 1 May.
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // c_encoding counts from Sunday = 0; the program's weekday numbers from Sunday = 1.
  return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()) + 1;
}

std::string DateLineText(int year, int month, int day) {
  // Month 0 becomes -1, which the cast turns into a huge index, so at() throws for it just as it
  // does for 13.
  const std::string_view monthName = MonthNames.at(static_cast<std::size_t>(month - 1));
  std::string text = IntToStr(day);
  text += ' ';
  text += monthName;
  text += "  ";
  text += IntToStr(year);
  return text;
}

std::string WeekLineText(std::string_view shortDate, int weekday) {
  const std::string_view name = WeekdayNames.at(static_cast<std::size_t>(weekday - 1));
  std::string text = "(";
  text += shortDate;
  text += ") , ";
  text += name;
  return text;
}

double TimeOfDayFraction(int hours, int minutes, int seconds, int milliseconds) {
  // The first term makes the whole sum extended, and a whole number of milliseconds is exact
  // there; rounding starts only with the division.
  const long double ms =
      static_cast<long double>(hours) * 3600000 + minutes * 60000L + seconds * 1000L + milliseconds;
  return static_cast<double>(ms / kMillisecondsPerDay);
}

HmsParts SplitTimeOfDay(double fraction) {
  if (!std::isfinite(fraction)) return {0, 0, 0};
  // The product in extended precision, rounded to the nearest millisecond (the default
  // rounding mode gives ties to even); fmodl is exact, so no size of value overflows.
  const long double total =
      std::nearbyint(std::fabs(static_cast<long double>(fraction)) * kMillisecondsPerDay);
  // The remainder is taken after the rounding, so a fraction a hair below 1 that rounds to
  // 86400000 reads 0:00:00 and not 24:00:00.
  const auto ms = static_cast<std::int64_t>(std::fmod(total, kMillisecondsPerDay));
  // Integer division cuts the milliseconds: 32707999 gives 32707 seconds, which split into 9, 545
  // % 60 = 5 and 7.
  const auto wholeSeconds = static_cast<int>(ms / 1000);
  return {wholeSeconds / 3600, wholeSeconds / 60 % 60, wholeSeconds % 60};
}

// The home form is the struct's default member values, so changing a default there also changes
// the stopwatch.
LongTimeForm HomeLongTimeForm() { return LongTimeForm{}; }

std::string TimeText(double fraction, const LongTimeForm& form) {
  const HmsParts parts = SplitTimeOfDay(fraction);
  int hours = parts.hours;
  if (form.twelveHour) {
    // Hour 13 becomes 1, while 0 and 12 both become 0 here and are then shown as 12.
    hours %= 12;
    if (hours == 0) hours = 12;
  }
  std::string time = form.leadingZeroHour ? TwoDigits(hours) : std::to_string(hours);
  time += form.separator;
  time += TwoDigits(parts.minutes);
  time += form.separator;
  time += TwoDigits(parts.seconds);
  if (!form.twelveHour) return time;
  // Chosen from the 24-hour value, because the reduced one no longer tells 1 from 13.
  const std::string& marker = parts.hours < 12 ? form.amText : form.pmText;
  // Without a marker the gap is left out too, so no stray blank is written.
  if (marker.empty()) return time;
  return form.markerFirst ? marker + form.markerGap + time : time + form.markerGap + marker;
}

std::string HomeTimeText(double fraction) { return TimeText(fraction, HomeLongTimeForm()); }

std::string ElapsedText(double start, double now) {
  double elapsed = now - start;
  // From 23:59:30 to 00:00:10 the difference is -86360 seconds, and adding a day gives 40. Left
  // negative, it would be read by magnitude as 23:59:20.
  if (elapsed < 0) elapsed += 1.0;
  return HomeTimeText(elapsed);
}

namespace {

// Only Hour, Minute, Marker and Literal are looked up later; Second, Fraction and Zone exist so
// that their letters do not end up in literal text.
enum class PatternPart { Hour, Minute, Second, Fraction, Marker, Zone, Literal };

struct PatternToken {
  PatternPart part;
  std::string text;  // the letters of a field, or the literal text
};

// Cuts the pattern from left to right, so token order is pattern order: "h:mm:ss AP" gives h, ":",
// mm, ":", ss, " ", AP. Two literals never stand side by side, and the search for the marker's gap
// relies on that by looking at one token only.
std::vector<PatternToken> TokenizeTimePattern(std::string_view pattern) {
  std::vector<PatternToken> tokens;
  auto literal = [&tokens](std::string_view text) {
    if (tokens.empty() || tokens.back().part != PatternPart::Literal) {
      tokens.push_back({PatternPart::Literal, {}});
    }
    tokens.back().text += text;
  };
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'') {
      // 'text' is literal; '' inside or outside quotes is one quote character.
      std::size_t j = i + 1;
      if (j < pattern.size() && pattern[j] == '\'') {
        literal("'");
        i = j + 1;
        continue;
      }
      std::string text;
      while (j < pattern.size()) {
        if (pattern[j] == '\'') {
          if (j + 1 < pattern.size() && pattern[j + 1] == '\'') {
            text += '\'';
            j += 2;
            continue;
          }
          break;
        }
        text += pattern[j++];
      }
      literal(text);
      // With no closing quote, j is at the end and i goes one past it; the loop test still ends
      // the scan.
      i = j + 1;
      continue;
    }
    PatternPart part = PatternPart::Literal;
    switch (c) {
      case 'h':
      case 'H':
        part = PatternPart::Hour;
        break;
      case 'm':
        part = PatternPart::Minute;
        break;
      case 's':
        part = PatternPart::Second;
        break;
      case 'z':
        part = PatternPart::Fraction;
        break;
      case 'a':
      case 'A':
        part = PatternPart::Marker;
        break;
      case 't':
        part = PatternPart::Zone;
        break;
      default:
        break;
    }
    if (part == PatternPart::Literal) {
      // Goes byte by byte, and the merging in literal() puts a multi-byte UTF-8 character together
      // again.
      literal(pattern.substr(i, 1));
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // A marker is one letter with an optional p, not a run of the same letter as the other fields
    // are.
    if (part == PatternPart::Marker) {
      if (j < pattern.size() && (pattern[j] == 'p' || pattern[j] == 'P')) ++j;
    } else {
      while (j < pattern.size() && pattern[j] == c) ++j;
    }
    tokens.push_back({part, std::string(pattern.substr(i, j - i))});
    i = j;
  }
  return tokens;
}

}  // namespace

LongTimeForm LongTimeFormFromPattern(std::string_view pattern, std::string amText,
                                     std::string pmText) {
  const std::vector<PatternToken> tokens = TokenizeTimePattern(pattern);
  auto find = [&tokens](PatternPart part) {
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (tokens[i].part == part) return static_cast<std::ptrdiff_t>(i);
    }
    return std::ptrdiff_t{-1};
  };
  LongTimeForm form;
  const std::ptrdiff_t hour = find(PatternPart::Hour);
  const std::ptrdiff_t minute = find(PatternPart::Minute);
  const std::ptrdiff_t marker = find(PatternPart::Marker);
  if (hour >= 0) {
    const std::string& letters = tokens[static_cast<std::size_t>(hour)].text;
    form.leadingZeroHour = letters.size() >= 2;
    // "HH:mm AP" stays 24-hour despite its marker, as does "h:mm" without one.
    form.twelveHour = letters[0] == 'h' && marker >= 0;
  }
  // If no minutes follow the hours, the default colon stays. Otherwise the text found replaces it,
  // even when empty, and TimeText also writes it before the seconds.
  if (hour >= 0 && minute > hour) {
    form.separator.clear();
    for (std::ptrdiff_t i = hour + 1; i < minute; ++i) {
      const PatternToken& token = tokens[static_cast<std::size_t>(i)];
      if (token.part == PatternPart::Literal) form.separator += token.text;
    }
  }
  if (form.twelveHour) {
    form.amText = std::move(amText);
    form.pmText = std::move(pmText);
    // Both positions are valid here, since twelveHour needs an hour and a marker.
    form.markerFirst = marker < hour;
    // The gap is the literal text right beside the marker, on the side of the time.
    const std::ptrdiff_t beside = form.markerFirst ? marker + 1 : marker - 1;
    // Drops the default blank, so "APh:mm" gets no gap.
    form.markerGap.clear();
    if (beside >= 0 && beside < std::ssize(tokens) &&
        tokens[static_cast<std::size_t>(beside)].part == PatternPart::Literal) {
      form.markerGap = tokens[static_cast<std::size_t>(beside)].text;
    }
  }
  return form;
}

}  // namespace tarvola
