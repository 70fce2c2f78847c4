/*
 * Answers the date and time from whichever clock the current seams hold at each call.
 */
#include "ui/app/clock.h"

#include "core/daytext.h"
#include "ui/app/seams.h"

namespace tarvola {

QDate LocalClock::Today() const { return QDate::currentDate(); }
QTime LocalClock::Now() const { return QTime::currentTime(); }

QDate Date() { return CurrentSeams().clock->Today(); }

double Time() {
  // One reading, so all four parts share an instant.
  const QTime now = CurrentSeams().clock->Now();
  return TimeOfDayFraction(now.hour(), now.minute(), now.second(), now.msec());
}

}  // namespace tarvola
