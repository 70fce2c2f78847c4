// The day page: the date line written at creation and at each new day, the clock and the stopwatch,
// both driven by the one-second Timer1 whatever page shows.

#include <QAction>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <algorithm>

#include "core/daytext.h"
#include "ui/accessibility/accessible_widgets.h"
#include "ui/accessibility/announcer.h"
#include "ui/app/clock.h"
#include "ui/app/guard.h"
#include "ui/app/timetext.h"
#include "ui/appearance/palette.h"
#include "ui/appearance/readabletext.h"
#include "ui/widgets/fieldtext.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/window/mainform.h"

namespace tarvola {

namespace {

// The width a line edit leaves for its text: inside the frame, less the edit's own margin of
// two pixels a side and one for the cursor.
int TextRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  return contents.width() - margins.left() - margins.right() - 5;
}

// The clock's field is drawn for the home form, "23:59:59". A form with a marker
// ("10:58:58 PM") is wider: its type is made smaller until the widest text of that form
// fits, so no digit is ever cut off. Sized for the widest text, not the current one, so
// the clock does not change size as the hours go by.
void FitClockFont(QLineEdit* clock, QFont font, const LongTimeForm& form) {
  QStringList widest;
  for (const int hours : {10, 22})
    widest << QString::fromStdString(TimeText(TimeOfDayFraction(hours, 58, 58, 0), form));
  const int room = TextRoom(clock);
  auto width = [&widest](const QFont& candidate) {
    const QFontMetrics metrics(candidate);
    int widestAdvance = 0;
    for (const QString& text : widest)
      widestAdvance = std::max(widestAdvance, metrics.horizontalAdvance(text));
    return widestAdvance;
  };
  while (font.pixelSize() > 8 && width(font) > room) font.setPixelSize(font.pixelSize() - 1);
  if (clock->font() != font) clock->setFont(font);
}

}  // namespace

TMainForm::TabSegment TMainForm::BuildDayPage() {
  TabSheet7 = MakeSheet(Page::Day, "День");
  QWidget* page = TabSheet7;
  LabelTr1 = MakeLabel(page, "LabelTr1", 5, 5, 85, 24, QString::fromUtf8("Сегодня:"),
                       DesignFont("Arial", 20, false, true));
  KeepReadable(LabelTr1, clNavy);
  Edit_date = MakeEdit(page, "Edit_date", 95, 5, 166, 27, 17, "День: сегодня");
  fontOnShow_.Set(Edit_date, DesignFont("Arial", 17, true));
  FollowParentColor(Edit_date);
  EditTr_time = MakeResult(page, "EditTr_time", 275, 10, 156, 51, 40, "День: часы");
  EditTr_time->setFont(DesignFont("MS Serif", 40));
  KeepReadable(EditTr_time, clNavy);
  EditTr_time->setText(QString::fromUtf8("88:88:88"));
  Button2 = MakeButton(page, "Button2", "Старт(F2)", 465, 5, 91, 26, "День: старт секундомера");
  Edit_week = MakeEdit(page, "Edit_week", 5, 35, 256, 28, 17, "День: дата и день недели");
  FollowParentColor(Edit_week);
  Timer = MakeResult(page, "Timer", 465, 35, 91, 26, 17, "День: секундомер");
  fontOnShow_.Set(Timer, DesignFont("OCR A Extended", 17));
  Timer->setText(QString::fromUtf8("0:00:00"));

  // Not on the page: F2 starts the stopwatch wherever the focus is (an item of the hidden
  // menu, acting only by its shortcut), and the one-second tick drives the clock and the
  // stopwatch whatever page shows. The window starts the tick once it is built.
  timerstart1 = MakeMenuItem("timerstart1", "timer start", Qt::Key_F2);
  SetAccessibleKeyBinding(Button2, timerstart1->shortcut());
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1000);
  return {Edit_date, Edit_week, EditTr_time, Timer, Button2};
}

void TMainForm::ConnectDayPage() {
  GuardedConnect(Button2, &QPushButton::clicked, this, &TMainForm::Button2Click);
  GuardedConnect(timerstart1, &QAction::triggered, this, &TMainForm::timerstart1Click);
  GuardedConnect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
}

void TMainForm::FillDateLine() {
  // One reading of the date serves both fields, so they never tell two different days.
  const QDate today = Date();
  dateShown_ = today;
  Edit_date->setText(
      QString::fromStdString(DateLineText(today.year(), today.month(), today.day())));
  const std::string shortDate = DateToStr(today, Locale()).toStdString();
  Edit_week->setText(QString::fromStdString(
      WeekLineText(shortDate, DayOfWeek(today.year(), today.month(), today.day()))));
}

void TMainForm::StartDayClock() {
  // The clock is right before the first tick: the design-time "88:88:88" is never seen.
  WriteClock();
  StopwatchRunning = 0;
}

void TMainForm::Button2Click(QObject*) {
  // The display keeps its old text until the next tick, so nothing shows the start for up to
  // a second and a screen reader hears nothing at all: it is told.
  const bool restart = StopwatchRunning == 1;
  StopwatchRunning = 1;
  StopwatchStart = Time();
  Announce(Button2,
           QString::fromUtf8(restart ? "Секундомер запущен заново" : "Секундомер запущен"));
}

void TMainForm::timerstart1Click(QObject* Sender) { Button2Click(Sender); }

void TMainForm::WriteClock() {
  // The time of day in the locale's long time form, in type that fits the field. Reading the
  // form and fitting the type are start-up work: done once per locale, not every second.
  if (!clockForm_) {
    clockForm_ = LongTimeFormOf(Locale());
    FitClockFont(EditTr_time, DesignFont("MS Serif", 40), *clockForm_);
  }
  WriteFieldText(EditTr_time, QString::fromStdString(TimeText(Time(), *clockForm_)));
}

void TMainForm::Timer1Timer(QObject*) {
  WriteClock();
  // A window left running past midnight tells the new day beside the new time: a date shown
  // as today that is not today would be wrong. Within a day the fields are left as they are,
  // with whatever the user typed into them.
  if (Date() != dateShown_) FillDateLine();
  if (StopwatchRunning == 1) {
    StopwatchNow = Time();
    WriteFieldText(Timer, QString::fromStdString(ElapsedText(StopwatchStart, StopwatchNow)));
  } else {
    WriteFieldText(Timer, QStringLiteral("0:00:00"));
  }
}

}  // namespace tarvola
