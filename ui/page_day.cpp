// The day page: the date line written at creation, the clock and the stopwatch.
// To be filled: the date line, the clock's first text, the stopwatch and the timer tick.

#include "ui/mainform.h"

namespace tarvola {

void TMainForm::FillDateLine() {}
void TMainForm::StartDayClock() { StopwatchRunning = 0; }

void TMainForm::Button2Click(QObject*) {}
void TMainForm::timerstart1Click(QObject* Sender) { Button2Click(Sender); }
void TMainForm::Timer1Timer(QObject*) {}

}  // namespace tarvola
