#pragma once
// The clock the program reads: today's date and the time of day. The real one is the local
// clock; tests install a fixed one that moves only when told, so no test sleeps.
//
//   auto clock = std::make_shared<FixedClock>(QDate(2002, 5, 1), QTime(23, 59, 30));
//   SetClock(clock);              // returns the clock it replaced
//   Date() == QDate(2002, 5, 1);  Time() == TimeOfDayFraction(23, 59, 30, 0)
//   clock->Advance(40000);        // 40 s on: Date() == QDate(2002, 5, 2), Time() is 0:00:10
//   SetClock(nullptr);            // back to the local clock

#include <QDate>
#include <QTime>
#include <memory>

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

// Stands still at the date and time it is given; Advance carries past midnight into the
// next day.
class FixedClock final : public Clock {
 public:
  FixedClock(QDate date, QTime time) { Set(date, time); }
  void Set(QDate date, QTime time);
  void Advance(qint64 milliseconds);
  QDate Today() const override { return date_; }
  QTime Now() const override { return QTime::fromMSecsSinceStartOfDay(ms_); }

 private:
  QDate date_;
  int ms_ = 0;  // since midnight, 0 .. 86399999
};

// The clock every reading goes through; the local clock until one is installed. Null
// installs the local clock again. Returns the clock it replaced.
std::shared_ptr<Clock> SetClock(std::shared_ptr<Clock> clock);
Clock& CurrentClock();

// The platform's two readings: today with no time of day, and the time of day as a
// fraction of a day (TimeOfDayFraction of the clock's hours, minutes, seconds, milliseconds).
QDate Date();
double Time();

}  // namespace tarvola
