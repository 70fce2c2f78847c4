// The proportion page on the real window: each field recomputes, the result follows the
// rounding setting, an empty field stops the reading before the fields after it, and an
// error leaves the result as it was. The single-precision arithmetic is covered in core.

#include <QLineEdit>
#include <QTest>

#include "form_fixture.h"
#include "form_test.h"

using namespace tarvola;
using namespace tarvola::testing;

// Types terms into P1, P2 and P3 of the form and reads back P_res, which holds P1 * P2 / P3,
// together with the message boxes raised on the way. The data tables feed two kinds of run:
// Results fills the fields one after another, while the error and reading-order tests go through
// RunOnce, so that one change sets off one calculation. That matters because a calculation per
// field would report the same bad term several times. Those two tests also put a known text into
// P_res first, to tell a result left alone from one that was emptied.
class ProportionTest : public FormTest {
  Q_OBJECT
 private:
  // Call this before adding a test's own columns: a row's values are matched to the columns in
  // order, so the three terms must come first.
  void AddTermColumns() {
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<QString>("p3");
  }
  // P2 and P3 stand as given, then P1 changes to its text: one pass over all three.
  void RunOnce(const QString& p1, const QString& p2, const QString& p3) {
    SetQuietly(form().P2, p2);
    SetQuietly(form().P3, p3);
    // The added "?" makes the next setText a real change. QLineEdit emits no textChanged for a
    // text it already holds, so a row with P1 empty would otherwise run nothing on an empty field.
    SetQuietly(form().P1, p1 + "?");
    form().P1->setText(p1);
  }

 private slots:
  void Results_data() {
    AddTermColumns();
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("result");
    // The expected digits are those of the nearest single: 1 * 1 / 3 becomes 0.3333333432674...,
    // so the 3s stop after the seventh decimal. A calculation kept in double would fail this row.
    QTest::newRow("1 1 3 at 15 places") << "1"
                                        << "1"
                                        << "3" << 15 << "0,333333343267441";
    QTest::newRow("1 1 3 at 2 places") << "1"
                                       << "1"
                                       << "3" << 2 << "0,33";
    QTest::newRow("1 2 3 at 15 places") << "1"
                                        << "2"
                                        << "3" << 15 << "0,666666686534882";
    // The places count decimals, not significant digits: 100 / 3 shows 15 digits after the comma
    // and 17 in all.
    QTest::newRow("10 10 3 at 15 places") << "10"
                                          << "10"
                                          << "3" << 15 << "33,333332061767578";
    QTest::newRow("3 100 7 at 15 places") << "3"
                                          << "100"
                                          << "7" << 15 << "42,857143402099609";
    // The term itself is narrowed to single, so the error of 0,1 shows even though multiplying and
    // dividing by 1 adds none.
    QTest::newRow("0,1 1 1 at 15 places") << "0,1"
                                          << "1"
                                          << "1" << 15 << "0,100000001490116";
    // 16777217 is 2^24 + 1, and a single has 24 significant bits, so it lands on the even
    // neighbour 16777216.
    QTest::newRow("16777217 does not fit") << "16777217"
                                           << "1"
                                           << "1" << kRoundingOff << "16777216";
    QTest::newRow("2 3 4") << "2"
                           << "3"
                           << "4" << kRoundingOff << "1,5";
    QTest::newRow("negative term") << "-5"
                                   << "3"
                                   << "2" << kRoundingOff << "-7,5";
    QTest::newRow("1 1 3, rounding off") << "1"
                                         << "1"
                                         << "3" << kRoundingOff << "0,333333343267441";
  }
  void Results() {
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(QString, p3);
    QFETCH(int, places);
    QFETCH(QString, result);
    SetRounding(form(), places);
    // Pasted in the page's order: the result appears with the last term.
    form().P3->setText(p3);
    form().P1->setText(p1);
    // P2 is still empty here, so the reading stops at it and P_res stays empty although P1 and P3
    // are filled.
    QCOMPARE(form().P_res->text(), QString());
    form().P2->setText(p2);
    QCOMPARE(form().P_res->text(), result);
    COMPARE_BOXES(boxes().Boxes());
  }

  // Each failure leaves P_res as it was and is reported once.
  void ErrorsKeepTheResult_data() {
    AddTermColumns();
    QTest::addColumn<QString>("error");
    QTest::newRow("division by zero") << "5"
                                      << "5"
                                      << "0"
                                      << "Floating point division by zero.";
    QTest::newRow("zero by zero") << "0"
                                  << "5"
                                  << "0"
                                  << "Invalid floating point operation.";
    // 1E-50 is smaller than the smallest single above zero, about 1.4E-45, so it turns into 0 and
    // fails as a divisor.
    QTest::newRow("third term below single range") << "5"
                                                   << "5"
                                                   << "1E-50"
                                                   << "Floating point division by zero.";
    // The largest single is about 3.4E38, so this term is already too big by itself, whatever the
    // others are.
    QTest::newRow("term beyond single range") << "1E39"
                                              << "1"
                                              << "1"
                                              << "Floating point overflow.";
    // Both terms fit a single, but 1E30 * 1E30 / 1 = 1E60 does not.
    QTest::newRow("quotient beyond single range") << "1E30"
                                                  << "1E30"
                                                  << "1"
                                                  << "Floating point overflow.";
    QTest::newRow("letters in P3") << "1"
                                   << "1"
                                   << "x"
                                   << "'x' is not a valid floating point value.";
  }
  void ErrorsKeepTheResult() {
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(QString, p3);
    QFETCH(QString, error);
    // A good result to lose: 1 * 2 / 4 = 0,5. The failing run must leave exactly this text.
    form().P1->setText("1");
    form().P2->setText("2");
    form().P3->setText("4");
    QCOMPARE(form().P_res->text(), QString("0,5"));
    RunOnce(p1, p2, p3);
    COMPARE_BOXES(boxes().Boxes(), ErrorBox(error.toUtf8().constData()));
    QCOMPARE(form().P_res->text(), QString("0,5"));
  }

  // The fields are looked at in the order P1, P2, P3; the first empty one empties P_res and
  // the fields after it are never read.
  void ReadingOrder_data() {
    AddTermColumns();
    // An empty result means the field was cleared, "before" means it was not touched; an empty
    // error means no box is expected.
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("error");
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << ""
                               << "";
    QTest::newRow("P1 empty, P2 letters") << ""
                                          << "abc"
                                          << "1"
                                          << ""
                                          << "";
    // P1 is converted before P2 is looked at, so the letters are reported and the empty P2 no
    // longer gets to clear the result.
    QTest::newRow("P1 letters, P2 empty") << "abc"
                                          << ""
                                          << "1"
                                          << "before"
                                          << "'abc' is not a valid floating point value.";
    QTest::newRow("P2 empty, P3 letters") << "1"
                                          << ""
                                          << "abc"
                                          << ""
                                          << "";
    QTest::newRow("P2 letters, P3 empty") << "1"
                                          << "abc"
                                          << ""
                                          << "before"
                                          << "'abc' is not a valid floating point value.";
    QTest::newRow("P3 empty") << "1"
                              << "2"
                              << ""
                              << ""
                              << "";
    // The zero divisor raises no error, because the empty P1 ends the reading first.
    QTest::newRow("P1 empty, P3 zero") << ""
                                       << "5"
                                       << "0"
                                       << ""
                                       << "";
    // 1E-60 is too small for a single and quietly becomes 0, unlike a quotient that is too large,
    // which is an error.
    QTest::newRow("tiny quotient passes") << "1E-30"
                                          << "1E-30"
                                          << "1"
                                          << "0"
                                          << "";
  }
  void ReadingOrder() {
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(QString, p3);
    QFETCH(QString, result);
    QFETCH(QString, error);
    form().P_res->setText("before");
    RunOnce(p1, p2, p3);
    QCOMPARE(form().P_res->text(), result);
    if (error.isEmpty())
      COMPARE_BOXES(boxes().Boxes());
    else
      COMPARE_BOXES(boxes().Boxes(), ErrorBox(error.toUtf8().constData()));
  }
};

QTEST_MAIN(ProportionTest)
#include "proportion_test.moc"
