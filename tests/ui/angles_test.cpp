// The angles page on the real window: both rows follow their fields and the rounding
// setting, the minutes and seconds checks show their message and reset the field, and the
// pass that the reset starts runs inside the one that made it, so its result is the one
// shown and its error is reported once. The arithmetic is covered in core.

#include "core/angles.h"

#include <QLineEdit>
#include <QTest>

#include "form_fixture.h"
#include "form_test.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

BoxRequest MinutesBox() {
  return {BoxKind::Message, std::string(kMinutesRangeMessage), "Tarvola", BoxIcon::None};
}
BoxRequest SecondsBox() {
  return {BoxKind::Message, std::string(kSecondsRangeMessage), "Tarvola", BoxIcon::None};
}

}  // namespace

class AnglesTest : public FormTest {
  Q_OBJECT
 private:
  void AddUpperRowColumns() {
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
  }
  // The three fields as pasted, one after the other; boxes raised on the way are dropped.
  void FillUpperRow(const QString& d, const QString& m, const QString& s) {
    form().Edit_d->setText(d);
    form().Edit_m->setText(m);
    form().Edit_s->setText(s);
  }

 private slots:
  void DegreesToRadians_data() {
    AddUpperRowColumns();
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("radians");
    QTest::newRow("half turn at 15 places") << "180"
                                            << ""
                                            << "" << 15 << "3,1415926535";
    QTest::newRow("full turn at 15 places") << "360"
                                            << "0"
                                            << "0" << 15 << "6,283185307";
    QTest::newRow("one degree at 15 places") << "1"
                                             << ""
                                             << "" << 15 << "0,017453292519444";
    QTest::newRow("one second at 15 places") << ""
                                             << ""
                                             << "1" << 15 << "0,000004848136811";
    QTest::newRow("one degree at 2 places") << "1"
                                            << ""
                                            << "" << 2 << "0,02";
    QTest::newRow("59 minutes accepted") << ""
                                         << "59"
                                         << "" << kRoundingOff << "0,017162404310787";
    QTest::newRow("59 seconds accepted") << ""
                                         << ""
                                         << "59" << 15 << "0,000286040071846";
    QTest::newRow("fractional minutes accepted") << ""
                                                 << "58,5"
                                                 << "" << 2 << "0,02";
    QTest::newRow("all empty, refreshed by switching rounding on") << ""
                                                                   << ""
                                                                   << "" << 15 << "0";
  }
  void DegreesToRadians() {
    QFETCH(QString, degrees);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(int, places);
    QFETCH(QString, radians);
    SetRounding(form(), places);
    FillUpperRow(degrees, minutes, seconds);
    QCOMPARE(form().Edit_rad_res->text(), radians);
    COMPARE_BOXES(boxes().Boxes());
  }

  void RadiansToDegrees_data() {
    QTest::addColumn<QString>("radians");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("dms");
    QTest::newRow("1 at 15 places") << "1" << 15 << "57° 17' 44,806252991838846\" ";
    QTest::newRow("1 at 2 places") << "1" << 2 << "57° 17' 44,81\" ";
    QTest::newRow("1, rounding off") << "1" << kRoundingOff << "57° 17' 44,8062529918388\" ";
    QTest::newRow("1 at 0 places") << "1" << 0 << "57° 17' 45\" ";
    QTest::newRow("-1 at 15 places") << "-1" << 15 << "-58° 42' 15,193747008161154\" ";
    QTest::newRow("-1 at 2 places") << "-1" << 2 << "-58° 42' 15,19\" ";
    QTest::newRow("-0,1 at 2 places") << "-0,1" << 2 << "-6° 16' 13,52\" ";
    QTest::newRow("half turn exactly") << "3,1415926535" << 15 << "180° 0' 0\" ";
    QTest::newRow("quarter turn shows 60 seconds at 2 places")
        << "1,5707963267" << 2 << "89° 59' 60\" ";
    // Huge angles: minutes and seconds as the double holds them, never out of range.
    QTest::newRow("433E11, minutes not negative")
        << "433E11" << 2 << "2,48090725298737E15° 47' 44\" ";
    QTest::newRow("13E14, no degree carried into the seconds")
        << "13E14" << 2 << "7,44845133691359E16° 24' 16\" ";
  }
  void RadiansToDegrees() {
    QFETCH(QString, radians);
    QFETCH(int, places);
    QFETCH(QString, dms);
    SetRounding(form(), places);
    form().Edit_rad->setText(radians);
    QCOMPARE(form().Edit_dms_res->text(), dms);
    COMPARE_BOXES(boxes().Boxes());
  }

  void EmptyFieldsShowZero() {
    form().Edit_d->setText("5");
    form().Edit_rad->setText("5");
    form().Edit_d->clear();
    form().Edit_rad->clear();
    QCOMPARE(form().Edit_rad_res->text(), QString("0"));
    QCOMPARE(form().Edit_dms_res->text(), QString("0° 0' 0\" "));
    COMPARE_BOXES(boxes().Boxes());
  }

  // A value out of 0..59 shows its message, the field becomes "0", and the result is the one
  // the pass started by the reset wrote, with 0 in place of the refused value.
  void OutOfRangeIsRefusedAndReset_data() {
    AddUpperRowColumns();
    QTest::addColumn<QString>("resetField");
    QTest::addColumn<QString>("radians");
    QTest::newRow("minutes 60") << ""
                                << "60"
                                << "1"
                                << "Edit_m"
                                << "0,000004848136811";
    QTest::newRow("minutes 59,5") << "180"
                                  << "59,5"
                                  << ""
                                  << "Edit_m"
                                  << "3,1415926535";
    QTest::newRow("minutes -1") << ""
                                << "-1"
                                << "1"
                                << "Edit_m"
                                << "0,000004848136811";
    QTest::newRow("seconds 60") << "180"
                                << ""
                                << "60"
                                << "Edit_s"
                                << "3,1415926535";
    QTest::newRow("seconds -0,5") << "1"
                                  << ""
                                  << "-0,5"
                                  << "Edit_s"
                                  << "0,017453292519444";
  }
  void OutOfRangeIsRefusedAndReset() {
    QFETCH(QString, degrees);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(QString, resetField);
    QFETCH(QString, radians);
    const bool minutesRefused = resetField == "Edit_m";
    SetRounding(form(), 15);
    form().Edit_d->setText(degrees);
    if (minutesRefused)
      form().Edit_s->setText(seconds);
    else
      form().Edit_m->setText(minutes);
    QString resultWhileBoxOpen;
    boxes().OnShow = [&](const BoxRequest&) { resultWhileBoxOpen = form().Edit_rad_res->text(); };
    form().Edit_rad_res->setText("before");
    COMPARE_BOXES(boxes().Boxes());
    // The refused value arrives last, as a paste.
    QLineEdit* refused = minutesRefused ? form().Edit_m : form().Edit_s;
    refused->setText(minutesRefused ? minutes : seconds);
    COMPARE_BOXES(boxes().Boxes(), minutesRefused ? MinutesBox() : SecondsBox());
    QCOMPARE(resultWhileBoxOpen, QString("before"));  // the message comes before the reset
    QCOMPARE(refused->text(), QString("0"));
    QCOMPARE(form().Edit_rad_res->text(), radians);
  }

  // The outer pass checks the seconds it read itself, after its minutes reset has run a pass
  // that already refused and reset them: the seconds message comes twice.
  void BothOutOfRange() {
    SetRounding(form(), 15);
    SetQuietly(form().Edit_d, "180");
    SetQuietly(form().Edit_s, "60");
    form().Edit_m->setText("60");
    COMPARE_BOXES(boxes().Boxes(), MinutesBox(), SecondsBox(), SecondsBox());
    QCOMPARE(form().Edit_m->text(), QString("0"));
    QCOMPARE(form().Edit_s->text(), QString("0"));
    QCOMPARE(form().Edit_rad_res->text(), QString("3,1415926535"));
  }

  // The degrees are read first: their conversion error ends the pass before any check.
  void InvalidDegreesHideBadMinutes() {
    SetQuietly(form().Edit_d, "abc");
    form().Edit_rad_res->setText("before");
    form().Edit_m->setText("60");
    COMPARE_BOXES(boxes().Boxes(), ErrorBox("'abc' is not a valid floating point value."));
    QCOMPARE(form().Edit_m->text(), QString("60"));
    QCOMPARE(form().Edit_rad_res->text(), QString("before"));
  }

  void InvalidMinutesHideBadSeconds() {
    SetQuietly(form().Edit_s, "75");
    form().Edit_rad_res->setText("before");
    form().Edit_m->setText("1.5");
    COMPARE_BOXES(boxes().Boxes(), ErrorBox("'1.5' is not a valid floating point value."));
    QCOMPARE(form().Edit_s->text(), QString("75"));
    QCOMPARE(form().Edit_rad_res->text(), QString("before"));
  }

  // The nested pass overflows on the degrees: its error ends the pass that reset the field
  // too, which would otherwise overflow again on the same degrees.
  void OverflowInNestedPassIsReportedOnce_data() {
    QTest::addColumn<QString>("resetField");
    QTest::newRow("minutes reset") << "Edit_m";
    QTest::newRow("seconds reset") << "Edit_s";
  }
  void OverflowInNestedPassIsReportedOnce() {
    QFETCH(QString, resetField);
    SetQuietly(form().Edit_d, "1E305");
    form().Edit_rad_res->setText("before");
    QLineEdit* refused = form().findChild<QLineEdit*>(resetField);
    refused->setText("60");
    const bool minutesRefused = resetField == "Edit_m";
    COMPARE_BOXES(boxes().Boxes(), minutesRefused ? MinutesBox() : SecondsBox(),
                  ErrorBox("Floating point overflow."));
    QCOMPARE(refused->text(), QString("0"));
    QCOMPARE(form().Edit_rad_res->text(), QString("before"));
  }

  void OverflowInLowerRow() {
    form().Edit_rad->setText("1");
    form().Edit_rad->setText("1E305");
    COMPARE_BOXES(boxes().Boxes(), ErrorBox("Floating point overflow."));
    QCOMPARE(form().Edit_dms_res->text(), QString("57° 17' 44,8062529918388\" "));
  }

  // Typing key by key: the rows are independent, each follows only its own fields.
  void RowsAreIndependent() {
    QTest::keyClicks(form().Edit_d, "90");
    QTest::keyClicks(form().Edit_rad, "1");
    QCOMPARE(form().Edit_rad_res->text(), QString("1,57079632675"));
    QCOMPARE(form().Edit_dms_res->text(), QString("57° 17' 44,8062529918388\" "));
    QTest::keyClick(form().Edit_rad, Qt::Key_Backspace);
    QCOMPARE(form().Edit_rad_res->text(), QString("1,57079632675"));
    COMPARE_BOXES(boxes().Boxes());
  }
};

QTEST_MAIN(AnglesTest)
#include "angles_test.moc"
