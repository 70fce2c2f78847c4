// The day page on the real window with a fixed clock: the date line written at
// creation and again when the day changes, the clock's texts, and the stopwatch driven by ticks of
// Timer1 (emitted here, so the wiring is exercised and no test sleeps). The texts themselves are
// covered in core.

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>

#include "core/daytext.h"
#include "form_fixture.h"
#include "form_test.h"
#include "ui/app/timetext.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {
QString U(const char* text) { return QString::fromUtf8(text); }

// The US clock with its marker: "9:05:07 PM". The gap before the marker is the one in the US
// time form of Qt's locale data: a space in older data, a narrow no-break space (U+202F) from
// CLDR 42 on.
QChar UsMarkerGap() {
  const QString form =
      QLocale(QLocale::English, QLocale::UnitedStates).timeFormat(QLocale::LongFormat);
  const qsizetype marker = form.indexOf(QLatin1String("ap"), 0, Qt::CaseInsensitive);
  return marker > 0 ? form.at(marker - 1) : QChar();
}
QString UsClock(const char* digits, const char* marker) {
  return QLatin1String(digits) + UsMarkerGap() + QLatin1String(marker);
}
bool HasMarkerGap(const QString& clock) {
  return clock.contains(QLatin1Char(' ')) || clock.contains(QChar(0x202F));
}
}  // namespace

class DayPageTest : public FormTest {
  Q_OBJECT
 private:
  // A fresh window made while the clock reads date and time.
  void CreateAt(QDate date, QTime time) {
    fixture_.reset();
    fixture_ = std::make_unique<FormFixture>(std::nullopt, QDateTime(date, time));
  }
  // One tick of Timer1, through its connection.
  void Tick() { QVERIFY(QMetaObject::invokeMethod(form().Timer1, "timeout")); }
  void ShowActive() {
    form().Timer1->stop();  // only the test's own ticks while events are processed
    fixture_->ShowActive();
  }

 private slots:
  // The rows show the clock's date reaching both fields: the day's number without its zero
  // beside the locale's short date with it, and the weekday of that date; the names and the
  // calendar are core's tables.
  void DateLine_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("weekText");
    QTest::newRow("May 1, one digit")
        << QDate(2002, 5, 1) << U("1 Мая  2002") << U("(01.05.2002) , Среда");
    QTest::newRow("Sunday") << QDate(2024, 3, 10) << U("10 Марта  2024")
                            << U("(10.03.2024) , Воскресенье");
  }
  void DateLine() {
    QFETCH(QDate, date);
    QFETCH(QString, dateText);
    QFETCH(QString, weekText);
    CreateAt(date, QTime(8, 30));
    // Compared whole: one space after the day, two before the year, nothing before the day.
    QCOMPARE(form().Edit_date->text(), dateText);
    QCOMPARE(form().Edit_week->text(), weekText);
  }

  void DateFieldsAreEditableAndClockFieldsAreNot() {
    QVERIFY(!form().Edit_date->isReadOnly());
    QVERIFY(!form().Edit_week->isReadOnly());
    QVERIFY(form().EditTr_time->isReadOnly());
    QVERIFY(form().Timer->isReadOnly());
    // What the user types there is left alone by the ticks.
    form().Edit_date->setText("typed");
    Tick();
    QCOMPARE(form().Edit_date->text(), QString("typed"));
  }

  void ClockAtCreation() {
    CreateAt(QDate(2002, 5, 1), QTime(9, 5, 7, 999));
    QCOMPARE(form().EditTr_time->text(), QString("9:05:07"));  // seconds cut, not rounded
    QCOMPARE(form().Timer->text(), QString("0:00:00"));
    QCOMPARE(form().StopwatchRunning, std::uint8_t{0});
    QVERIFY(form().Timer1->isActive());
    QCOMPARE(form().Timer1->interval(), 1000);
  }

  // A date shown as today that is no longer today would be wrong: the tick after midnight
  // writes the new day into both fields, and a tick within the same day leaves what the user
  // typed there alone.
  void DateFollowsMidnight() {
    CreateAt(QDate(2002, 5, 4), QTime(23, 59, 0));
    QCOMPARE(form().Edit_date->text(), U("4 Мая  2002"));
    form().Edit_week->setText(U("typed"));
    clock().Advance(30000);
    Tick();
    QCOMPARE(form().Edit_week->text(), U("typed"));
    clock().Advance(60000);
    Tick();
    QCOMPARE(form().EditTr_time->text(), QString("0:00:30"));
    QCOMPARE(form().Edit_date->text(), U("5 Мая  2002"));
    QCOMPARE(form().Edit_week->text(), U("(05.05.2002) , Воскресенье"));
  }

  void IdleShowsZeroAtEveryTick() {
    for (int i = 0; i < 3; ++i) {
      form().Timer->setText("stale");
      clock().Advance(1000);
      Tick();
      QCOMPARE(form().Timer->text(), QString("0:00:00"));
    }
    QCOMPARE(form().EditTr_time->text(), QString("12:00:03"));
  }

  void TicksOnAHiddenPage() {
    form().PageControl1->SetActivePage(form().TabSheet2);
    form().Button2->click();
    clock().Advance(2000);
    Tick();
    QCOMPARE(form().EditTr_time->text(), QString("12:00:02"));
    QCOMPARE(form().Timer->text(), QString("0:00:02"));
    QVERIFY(form().Timer1->isActive());
  }

  void Elapsed_data() {
    QTest::addColumn<QTime>("start");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("59.9 s cut to 59") << QTime(10, 0) << qint64{59900} << "0:00:59";
    QTest::newRow("a minute") << QTime(10, 0) << qint64{60000} << "0:01:00";
    QTest::newRow("hours, minutes, seconds")
        << QTime(10, 0, 0, 500) << qint64{3723400} << "1:02:03";
    QTest::newRow("across midnight") << QTime(23, 59, 30) << qint64{40000} << "0:00:40";
    QTest::newRow("across midnight, hours")
        << QTime(22, 0) << qint64{3 * 3600000 + 5000} << "3:00:05";
  }
  void Elapsed() {
    QFETCH(QTime, start);
    QFETCH(qint64, milliseconds);
    QFETCH(QString, shown);
    clock().Set(QDate(2002, 5, 1), start);
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    QCOMPARE(form().StopwatchRunning, std::uint8_t{1});
    QCOMPARE(form().StopwatchStart, Time());
    clock().Advance(milliseconds);
    Tick();
    QCOMPARE(form().Timer->text(), shown);
    QCOMPARE(form().StopwatchNow, Time());
  }

  void RestartKeepsTheOldValueUntilTheNextTick() {
    form().Button2->click();
    QCOMPARE(form().Timer->text(), QString("0:00:00"));  // a start writes nothing
    clock().Advance(5000);
    Tick();
    QCOMPARE(form().Timer->text(), QString("0:00:05"));
    clock().Advance(3000);
    form().Button2->click();
    QCOMPARE(form().Timer->text(), QString("0:00:05"));
    QCOMPARE(form().StopwatchStart, Time());
    clock().Advance(2000);
    Tick();
    QCOMPARE(form().Timer->text(), QString("0:00:02"));
  }

  void F2StartsFromAnyPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("length input") << "TabSheet2"
                                  << "Length_is";
    QTest::newRow("roman input") << "TabSheet8"
                                 << "Edit_rim_is";
    QTest::newRow("options list") << "TabSheet6"
                                  << "ComboBoxWstate";
    QTest::newRow("day page, date field") << "TabSheet7"
                                          << "Edit_date";
  }
  void F2StartsFromAnyPage() {
    QFETCH(QString, page);
    QFETCH(QString, control);
    ShowActive();
    form().PageControl1->SetActivePage(form().findChild<QWidget*>(page));
    auto* target = form().findChild<QWidget*>(control);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    clock().Advance(1234);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(form().StopwatchRunning, std::uint8_t{1});
    QCOMPARE(form().StopwatchStart, Time());
    clock().Advance(7000);
    Tick();
    QCOMPARE(form().Timer->text(), QString("0:00:07"));
  }

  void ClockFollowsTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("clock");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QTest::newRow("Russian: no leading zero, no zone") << russian << QTime(9, 5, 7) << "9:05:07";
    QTest::newRow("Russian midnight") << russian << QTime(0, 0, 0, 999) << "0:00:00";
    QTest::newRow("Russian evening") << russian << QTime(23, 59, 59, 999) << "23:59:59";
    QTest::newRow("Ukrainian Russian")
        << QLocale(QLocale::Russian, QLocale::Ukraine) << QTime(9, 5, 7) << "9:05:07";
    QTest::newRow("US evening") << us << QTime(21, 5, 7) << UsClock("9:05:07", "PM");
    QTest::newRow("US after midnight") << us << QTime(0, 5, 7) << UsClock("12:05:07", "AM");
    QTest::newRow("German: leading zero")
        << QLocale(QLocale::German, QLocale::Germany) << QTime(9, 5, 7) << "09:05:07";
  }
  void ClockFollowsTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QTime, time);
    QFETCH(QString, clock);
    const int designPixels = form().EditTr_time->font().pixelSize();
    fixture_->SetLocale(locale);
    fixture_->Clock().Set(QDate(2002, 5, 1), time);
    form().Button2->click();
    fixture_->Clock().Advance(5000);
    Tick();
    QCOMPARE(form().EditTr_time->text(), TimeToStr(Time(), locale));
    QCOMPARE(TimeToStr(TimeOfDayFraction(time.hour(), time.minute(), time.second(), time.msec()),
                       locale),
             clock);
    // The stopwatch keeps the home form whatever the clock looks like.
    QCOMPARE(form().Timer->text(), QString("0:00:05"));
    // The big digits fit their field; only a form wider than the home one makes them smaller.
    QLineEdit* field = form().EditTr_time;
    const int width = QFontMetrics(field->font()).horizontalAdvance(field->text());
    QVERIFY2(
        width < field->contentsRect().width() - 6,
        qPrintable(QString("text %1 px in a field %2 px wide").arg(width).arg(field->width())));
    if (!HasMarkerGap(clock))
      QCOMPARE(field->font().pixelSize(), designPixels);
    else
      QVERIFY(field->font().pixelSize() < designPixels);
  }

  // The clock reads its form once per locale, so a change must still reach the next tick:
  // to a form with a marker and back, its type shrinking to fit and growing back.
  void ALocaleChangeReachesTheClockAtTheNextTick() {
    QLineEdit* field = form().EditTr_time;
    const int designPixels = field->font().pixelSize();
    clock().Set(QDate(2002, 5, 1), QTime(21, 5, 7));
    Tick();
    QCOMPARE(field->text(), QString("21:05:07"));
    fixture_->SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(field->text(), QString("21:05:07"));  // not before the tick
    clock().Advance(1000);
    Tick();
    QCOMPARE(field->text(), UsClock("9:05:08", "PM"));
    QVERIFY(field->font().pixelSize() < designPixels);
    fixture_->SetLocale(QLocale(QLocale::Russian, QLocale::Russia));
    Tick();
    QCOMPARE(field->text(), QString("21:05:08"));
    QCOMPARE(field->font().pixelSize(), designPixels);
  }

  // A locale without a numeric short date form (the C locale writes "20 Dec 2026") gets the
  // numeric form, so the Russian line holds no foreign month name.
  void ShortDateIsAlwaysNumeric_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("week");
    QTest::newRow("C") << QLocale::c() << U("(20.12.2026) , Воскресенье");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia)
                             << U("(20.12.2026) , Воскресенье");
    QTest::newRow("US keeps its own")
        << QLocale(QLocale::English, QLocale::UnitedStates) << U("(12/20/26) , Воскресенье");
    QTest::newRow("Japanese keeps its own")
        << QLocale(QLocale::Japanese, QLocale::Japan) << U("(2026/12/20) , Воскресенье");
  }
  void ShortDateIsAlwaysNumeric() {
    QFETCH(QLocale, locale);
    QFETCH(QString, week);
    fixture_->SetLocale(locale);
    clock().Set(QDate(2026, 12, 20), QTime(12, 0));
    form().FillDateLine();
    QCOMPARE(form().Edit_week->text(), week);
    QCOMPARE(form().Edit_date->text(), U("20 Декабря  2026"));
  }

  void ShortDateOfTheHomeLocale() {
    QCOMPARE(DateToStr(QDate(2002, 5, 1), QLocale(QLocale::Russian, QLocale::Russia)),
             QString("01.05.2002"));
    // The week line follows the locale's short date; the names stay Russian.
    fixture_->SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    form().FillDateLine();
    QCOMPARE(form().Edit_week->text(), U("(5/1/02) , Среда"));
    QCOMPARE(form().Edit_date->text(), U("1 Мая  2002"));
  }
};

int main(int argc, char** argv) {
  // The window reads the user's locale when it is made: the home locale here.
  qputenv("LC_ALL", "ru_RU.UTF-8");
  QApplication app(argc, argv);
  DayPageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "day_test.moc"
