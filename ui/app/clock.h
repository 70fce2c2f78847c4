#pragma once
// The clock the program reads: today's date and the time of day. The real one is the local
// clock; it is a seam (ui/app/seams.h), so tests read a fixed one that moves only when told and
// no test sleeps.
//
//   Date() == QDate::currentDate();   Time() == 0.5 at noon

#include <QDate>
#include <QTime>

namespace tarvola {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDate Today() const = 0;
  // The time of day to the millisecond.
  virtual QTime Now() const = 0;
};

// QDate::currentDate and QTime::currentTime.
class LocalClock final : public Clock {
 public:
  QDate Today() const override;
  QTime Now() const override;
};

// The platform's two readings of the application's clock: today with no time of day, and the
// time of day as a fraction of a day (TimeOfDayFraction of the clock's hours, minutes,
// seconds, milliseconds).
QDate Date();
double Time();

}  // namespace tarvola
