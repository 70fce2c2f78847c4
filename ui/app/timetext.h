#pragma once
// The locale's date and time texts of the day page, as the user's regional settings give
// them. The program's home locale, Russian, writes the clock as "9:05:07" (no leading zero,
// no zone), whatever Qt's own data for it says ("HH:mm:ss t"):
//   TimeToStr(TimeOfDayFraction(9, 5, 7, 0), QLocale(QLocale::Russian)) == "9:05:07"
//   TimeToStr(TimeOfDayFraction(21, 5, 7, 0), QLocale(QLocale::English, QLocale::UnitedStates))
//       == "9:05:07 PM"
//   DateToStr(QDate(2002, 5, 1), QLocale(QLocale::Russian)) == "01.05.2002"

#include <QDate>
#include <QLocale>
#include <QString>

#include "core/daytext.h"

namespace tarvola {

// The home form for Russian in any territory; otherwise read from the locale's long time
// pattern with its own AM/PM texts, the time-zone name dropped.
LongTimeForm LongTimeFormOf(const QLocale& locale);

// A time of day (a fraction of a day) in the locale's long time form.
QString TimeToStr(double timeOfDay, const QLocale& locale);

// The date in the locale's short date form, where that form is numeric; a locale whose short
// form names the month or the day (the C locale's "d MMM yyyy") gets "dd.MM.yyyy":
//   DateToStr(QDate(2026, 12, 20), QLocale::c()) == "20.12.2026"
QString DateToStr(QDate date, const QLocale& locale);

}  // namespace tarvola
