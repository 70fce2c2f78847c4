/*
 * Holds one shared, replaceable clock; Date and Time read whichever one SetClock installed last,
 * at first the local one.
 */
#include "ui/clock.h"

#include <utility>

#include "core/daytext.h"

namespace tarvola {

namespace {

constexpr qint64 kMillisecondsPerDay = 86400000;

std::shared_ptr<Clock>& Installed() {
  static std::shared_ptr<Clock> clock = std::make_shared<LocalClock>();
  return clock;
}

}  // namespace

QDate LocalClock::Today() const { return QDate::currentDate(); }
QTime LocalClock::Now() const { return QTime::currentTime(); }

void FixedClock::Set(QDate date, QTime time) {
  date_ = date;
  ms_ = time.msecsSinceStartOfDay();
}

void FixedClock::Advance(qint64 milliseconds) {
  const qint64 total = ms_ + milliseconds;
  // Floor division, so a step back over midnight lands on the day before.
  qint64 days = total / kMillisecondsPerDay;
  qint64 rest = total % kMillisecondsPerDay;
  // Division truncates toward zero: 5000 ms less 10000 gives days 0 and rest -5000, which become
  // -1 and 86395000.
  if (rest < 0) {
    rest += kMillisecondsPerDay;
    --days;
  }
  date_ = date_.addDays(days);
  ms_ = static_cast<int>(rest);
}

std::shared_ptr<Clock> SetClock(std::shared_ptr<Clock> clock) {
  // Null never reaches the slot, so CurrentClock can dereference it unchecked.
  if (!clock) clock = std::make_shared<LocalClock>();
  return std::exchange(Installed(), std::move(clock));
}

// The reference dangles once SetClock replaces this clock and its last owner lets go.
Clock& CurrentClock() { return *Installed(); }

QDate Date() { return CurrentClock().Today(); }

double Time() {
  // Read once, so all four parts belong to the same instant.
  const QTime now = CurrentClock().Now();
  return TimeOfDayFraction(now.hour(), now.minute(), now.second(), now.msec());
}

}  // namespace tarvola
