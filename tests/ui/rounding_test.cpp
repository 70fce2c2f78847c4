// The rounding control on the real window: the button toggles rounding with the spin edit's
// visibility, the caption's boldness and RoundFormat together; every change refreshes every
// page in order, an error ends the refresh once the state is complete; the spin edit keeps
// its places within 0..17 and follows a value set by the program even while hidden.

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "form_fixture.h"
#include "form_test.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

std::string Places(int n) { return "0." + std::string(static_cast<std::size_t>(n), '#'); }

}  // namespace

class RoundingTest : public FormTest {
  Q_OBJECT
 private:
  // The three parts of the rounding state agree, on or off.
  void VerifyState(bool on, int places) {
    QCOMPARE(form().Okrugl_do->Visible(), on);
    const QFont font = form().BitBtn2->font();
    QCOMPARE(font.bold(), on);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    QCOMPARE(form().RoundFormat, on ? Places(places) : std::string());
  }

  // One input on every page that formats with RoundFormat; the units stay on their first
  // selections (metres, square metres, kilograms, metres per second).
  void FillEveryPage() {
    form().Edit_d->setText("1");
    form().Edit_rad->setText("1");
    form().Length_is->setText("2,5");
    form().Square_is->setText("1,23456");
    form().Mass_is->setText("0,6");
    form().Speed_is->setText("1,2");
    form().P1->setText("1");
    form().P2->setText("2");
    form().P3->setText("3");
  }
  QStringList Results() {
    return {form().Edit_rad_res->text(), form().Edit_dms_res->text(), form().Length_res->text(),
            form().Square_res->text(),   form().Mass_res->text(),     form().Speed_res->text(),
            form().P_res->text()};
  }
  const QStringList kGeneral = {
      "0,0174532925194444", "57° 17' 44,8062529918388\" ", "2,5", "1,23456", "0,6", "1,2",
      "0,666666686534882"};
  const QStringList kTwoPlaces = {"0,02", "57° 17' 44,81\" ", "2,5", "1,23", "0,6", "1,2", "0,67"};

  void ShowAndFocus() {
    form().show();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
  }

 private slots:
  void OffOnOffRestoresTheFormat() {
    VerifyState(false, 0);
    form().BitBtn2->click();
    VerifyState(true, 15);
    form().Okrugl_do->SetValue(4);
    VerifyState(true, 4);
    form().BitBtn2->click();
    VerifyState(false, 0);
    QCOMPARE(form().Okrugl_do->Value(), 4);
    form().BitBtn2->click();
    VerifyState(true, 4);
    COMPARE_BOXES(boxes().Boxes());
  }

  void EveryPageFollowsEveryChange() {
    FillEveryPage();
    QCOMPARE(Results(), kGeneral);
    form().BitBtn2->click();
    form().Okrugl_do->SetValue(2);
    QCOMPARE(Results(), kTwoPlaces);
    // Off again: every page, the area page included, goes back to all digits.
    form().BitBtn2->click();
    QCOMPARE(Results(), kGeneral);
    COMPARE_BOXES(boxes().Boxes());
  }

  void ZeroPlacesGiveWholeNumbers() {
    FillEveryPage();
    form().BitBtn2->click();
    form().Okrugl_do->SetValue(0);
    VerifyState(true, 0);
    QCOMPARE(Results(), QStringList({"0", "57° 17' 45\" ", "3", "1", "1", "1", "1"}));
    COMPARE_BOXES(boxes().Boxes());
  }

  // The angle row that runs first fails: the state is already complete, the error is shown
  // once, and every later page keeps the text of the old style.
  void ErrorInFirstRecomputeEndsTheRefresh_data() {
    QTest::addColumn<bool>("startOn");
    QTest::addColumn<QString>("action");
    QTest::newRow("switching on") << false << "click";
    QTest::newRow("switching off") << true << "click";
    QTest::newRow("changing the places") << true << "places";
    QTest::newRow("places set while off") << false << "places";
  }
  void ErrorInFirstRecomputeEndsTheRefresh() {
    QFETCH(bool, startOn);
    QFETCH(QString, action);
    if (startOn) SetRounding(form(), 2);
    FillEveryPage();
    const QStringList before = Results();
    SetQuietly(form().Edit_d, "abc");
    QStringList resultsWhileBoxOpen;
    boxes().OnShow = [&](const BoxRequest&) { resultsWhileBoxOpen = Results(); };
    bool onAfter = startOn;
    int places = 2;
    if (action == "click") {
      form().BitBtn2->click();
      onAfter = !startOn;
    } else {
      form().Okrugl_do->SetValue(places = 5);
    }
    COMPARE_BOXES(boxes().Boxes(), ErrorBox("'abc' is not a valid floating point value."));
    QCOMPARE(resultsWhileBoxOpen, before);
    QCOMPARE(Results(), before);
    if (action == "places" && !startOn)
      QCOMPARE(form().RoundFormat, Places(5));  // built although hidden, as the settings rely on
    else
      VerifyState(onAfter, onAfter && action == "click" && !startOn ? 15 : places);
  }

  // The settings set the places while the spin edit is hidden: the change runs at once.
  void ValueSetByCodeWhileHidden() {
    form().P1->setText("1");
    form().P2->setText("1");
    form().P3->setText("3");
    QSignalSpy changes(form().Okrugl_do, &TSpinEdit::Change);
    form().Okrugl_do->SetValue(3);
    QCOMPARE(changes.count(), 1);
    QVERIFY(!form().Okrugl_do->Visible());
    QCOMPARE(form().RoundFormat, Places(3));
    QCOMPARE(form().P_res->text(), QString("0,333"));
    // Switching on then off, as the settings do for "rounding off", restores the invariant.
    form().BitBtn2->click();
    form().BitBtn2->click();
    VerifyState(false, 0);
    QCOMPARE(form().P_res->text(), QString("0,333333343267441"));
    // Values beyond the range are brought to the nearer bound.
    form().Okrugl_do->SetValue(40);
    QCOMPARE(form().Okrugl_do->Text(), QString("17"));
    form().Okrugl_do->SetValue(-2);
    QCOMPARE(form().Okrugl_do->Text(), QString("0"));
  }

  // Whatever is typed stays in the field until it loses the focus, while the places used
  // are already the nearer bound (or 0); then the field shows them. The typed text is what
  // Text() gives the settings save.
  void TypedTextIsBroughtIntoRangeOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("shown");
    QTest::newRow("above the range") << "25" << 17 << "17";
    QTest::newRow("below the range") << "-3" << 0 << "0";
    QTest::newRow("letters") << "abc" << 0 << "0";
    QTest::newRow("number with a letter") << "7x" << 0 << "0";
    QTest::newRow("in range") << "7" << 7 << "7";
    QTest::newRow("hexadecimal") << "$A" << 10 << "10";
  }
  void TypedTextIsBroughtIntoRangeOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(int, places);
    QFETCH(QString, shown);
    form().P1->setText("1");
    form().P2->setText("1");
    form().P3->setText("3");
    form().BitBtn2->click();
    ShowAndFocus();
    TSpinEdit* spin = form().Okrugl_do;
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    QTest::keyClick(spin, Qt::Key_Return);  // Enter leaves the text as typed
    QCOMPARE(spin->Text(), typed);
    QCOMPARE(spin->Value(), places);
    VerifyState(true, places);
    const QString resultWhileTyping = form().P_res->text();
    QSignalSpy changes(spin, &TSpinEdit::Change);
    form().Edit_d->setFocus();
    QTRY_VERIFY(!spin->hasFocus());
    QCOMPARE(spin->Text(), shown);
    VerifyState(true, places);
    QCOMPARE(form().P_res->text(), resultWhileTyping);
    QCOMPARE(changes.count(), 0);  // the places were already these
    COMPARE_BOXES(boxes().Boxes());
  }

  void ArrowsStepWithinTheRange() {
    form().BitBtn2->click();
    ShowAndFocus();
    TSpinEdit* spin = form().Okrugl_do;
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->Text(), QString("17"));
    QCOMPARE(form().RoundFormat, Places(17));
    spin->selectAll();
    QTest::keyClicks(spin, "abc");
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->Text(), QString("1"));
    QCOMPARE(form().RoundFormat, Places(1));
  }

  // The wheel over the spin edit without the focus changes nothing; with the focus it steps.
  void WheelTurnsTheSpinEditOnlyWithTheFocus() {
    form().BitBtn2->click();
    ShowAndFocus();
    TSpinEdit* spin = form().Okrugl_do;
    form().BitBtn2->setFocus();
    QTRY_VERIFY(form().BitBtn2->hasFocus());
    const int before = spin->Value();
    const auto wheel = [&](int notches) {
      const QPointF at = spin->rect().center();
      QWheelEvent event(at, spin->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(spin, &event);
    };
    wheel(2);
    QCOMPARE(spin->Value(), before);
    QCOMPARE(form().RoundFormat, Places(before));
    QVERIFY(form().BitBtn2->hasFocus());

    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    wheel(2);
    QCOMPARE(spin->Value(), before - 2);
    QCOMPARE(form().RoundFormat, Places(before - 2));
  }
};

QTEST_MAIN(RoundingTest)
#include "rounding_test.moc"
