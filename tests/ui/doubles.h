#pragma once
// Stand-ins for the platform that the Qt Test suites install through the seams
// (ui/app/seams.h): boxes that are recorded instead of shown, and a clock that moves only when
// told, so no test waits for a real box or a real second.

#include <QDate>
#include <QTime>
#include <functional>
#include <vector>

#include "ui/app/clock.h"
#include "ui/dialogs/messageboxes.h"

namespace tarvola::testing {

// Keeps every box and returns at once. OnShow, when set, runs inside Show, so a test can look
// at the window as it stands while the box would be open.
class RecordingBoxes final : public MessageBoxes {
 public:
  void Show(const BoxRequest& box, QWidget* /*owner*/) override {
    boxes_.push_back(box);
    if (OnShow) OnShow(box);
  }
  const std::vector<BoxRequest>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }
  std::function<void(const BoxRequest&)> OnShow;

 private:
  std::vector<BoxRequest> boxes_;
};

// Stands still at the date and time it is given; Advance carries past midnight into the
// next day (and a step back into the day before):
//   FixedClock clock(QDate(2002, 5, 1), QTime(23, 59, 30));
//   clock.Advance(40000);   // Today() == QDate(2002, 5, 2), Now() == QTime(0, 0, 10)
class FixedClock final : public Clock {
 public:
  FixedClock(QDate date, QTime time) { Set(date, time); }
  void Set(QDate date, QTime time) {
    date_ = date;
    ms_ = time.msecsSinceStartOfDay();
  }
  void Advance(qint64 milliseconds) {
    constexpr qint64 kMillisecondsPerDay = 86400000;
    const qint64 total = ms_ + milliseconds;
    // Floor division, so a step back over midnight lands on the day before.
    qint64 days = total / kMillisecondsPerDay;
    qint64 rest = total % kMillisecondsPerDay;
    if (rest < 0) {
      rest += kMillisecondsPerDay;
      --days;
    }
    date_ = date_.addDays(days);
    ms_ = static_cast<int>(rest);
  }
  QDate Today() const override { return date_; }
  QTime Now() const override { return QTime::fromMSecsSinceStartOfDay(ms_); }

 private:
  QDate date_;
  int ms_ = 0;  // since midnight, 0 .. 86399999
};

}  // namespace tarvola::testing
