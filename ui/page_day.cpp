// The day page: the date line written once at creation, the clock and the stopwatch, both
// driven by the one-second Timer1 whatever page shows.

#include "core/daytext.h"
#include "ui/clock.h"
#include "ui/mainform.h"
#include "ui/timetext.h"

namespace tarvola {

void TMainForm::FillDateLine() {
  // One reading of the date serves both fields, so they never tell two different days.
  const QDate today = Date();
  Edit_date->setText(
      QString::fromStdString(DateLineText(today.year(), today.month(), today.day())));
  const std::string shortDate = DateToStr(today, Locale()).toStdString();
  Edit_week->setText(QString::fromStdString(
      WeekLineText(shortDate, DayOfWeek(today.year(), today.month(), today.day()))));
}

void TMainForm::StartDayClock() {
  // The clock is right before the first tick: the design-time "88:88:88" is never seen.
  EditTr_time->setText(TimeToStr(Time(), Locale()));
  StopwatchRunning = 0;
}

void TMainForm::Button2Click(QObject*) {
  // The display keeps its old text until the next tick.
  StopwatchRunning = 1;
  StopwatchStart = Time();
}

void TMainForm::timerstart1Click(QObject* Sender) { Button2Click(Sender); }

void TMainForm::Timer1Timer(QObject*) {
  EditTr_time->setText(TimeToStr(Time(), Locale()));
  if (StopwatchRunning == 1) {
    StopwatchNow = Time();
    Timer->setText(QString::fromStdString(ElapsedText(StopwatchStart, StopwatchNow)));
  } else {
    Timer->setText(QStringLiteral("0:00:00"));
  }
}

}  // namespace tarvola
