// The Roman numerals page on the real window: the upper row writes the numeral of what is
// typed or reports why it cannot, keeping the numeral it showed; the lower row capitalises
// what is typed, runs once per edit and empties its result on screen before the lookup. The
// numerals themselves are covered in core.

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "form_fixture.h"
#include "form_test.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

// Keeps the text a field shows each time it is painted.
class PaintRecorder final : public QObject {
 public:
  explicit PaintRecorder(QLineEdit* field) : field_(field) { field->installEventFilter(this); }
  QStringList painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == field_ && event->type() == QEvent::Paint) painted << field_->text();
    return false;
  }

 private:
  QLineEdit* field_;
};

BoxRequest RangeBox() {
  return {BoxKind::MessageBox, "Число должно быть от 0 до 100000 ", "Ошибка", BoxIcon::Error};
}

// Types text key by key. QTest::keyClicks takes only Latin-1, so other letters go as key
// events carrying their text, as a Russian keyboard layout sends them.
void Type(QWidget* field, const QString& text) {
  for (const QChar c : text) {
    if (c.toLatin1() != 0) {
      QTest::keyClick(field, c.toLatin1());
      continue;
    }
    const int key = c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(field, &press);
    QCoreApplication::sendEvent(field, &release);
  }
}

QStringList Texts(const QSignalSpy& spy) {
  QStringList texts;
  for (const QList<QVariant>& call : spy) texts << call.at(0).toString();
  return texts;
}

}  // namespace

class RomanPageTest : public FormTest {
  Q_OBJECT
 private slots:
  // Each row is pasted over "3" (numeral III), so a row that fails shows that the old numeral
  // stays. An empty errorReport means no error report; rangeBox the box for a large number.
  // The rows show what the row does with the field's text and when it shows a box; which
  // numeral a number has, and which texts are integers, are core's tables.
  void ArabicToRoman_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("numeral");
    QTest::addColumn<QString>("errorReport");
    QTest::addColumn<bool>("rangeBox");
    const QString none;
    QTest::newRow("empty field") << ""
                                 << "" << none << false;
    QTest::newRow("1999") << "1999"
                          << "MCMXCIX" << none << false;
    QTest::newRow("100000 is a hundred M") << "100000" << QString(100, 'M') << none << false;
    QTest::newRow("100001: the range box") << "100001"
                                           << "III" << none << true;
    QTest::newRow("negative: empty, no box") << "-5"
                                             << "" << none << false;
    QTest::newRow("trailing space") << "12 "
                                    << "III"
                                    << "'12 ' is not a valid integer value." << false;
    QTest::newRow("Cyrillic letters")
        << QString::fromUtf8("пять") << "III"
        << QString::fromUtf8("'пять' is not a valid integer value.") << false;
  }
  void ArabicToRoman() {
    QFETCH(QString, input);
    QFETCH(QString, numeral);
    QFETCH(QString, errorReport);
    QFETCH(bool, rangeBox);
    form().Edit_arab->setText("3");
    QCOMPARE(form().Edit_rim->text(), QString("III"));
    form().Edit_arab->setText(input);
    QCOMPARE(form().Edit_rim->text(), numeral);
    std::vector<BoxRequest> expected;
    if (rangeBox) expected.push_back(RangeBox());
    if (!errorReport.isEmpty()) expected.push_back(ErrorBox(errorReport.toUtf8().constData()));
    COMPARE_BOXES(boxes().Boxes(), expected);
  }

  // Typed key by key, each prefix has its numeral; the trailing space is reported and the
  // numeral of "12" stays.
  void TypingFollowsEveryKey() {
    QSignalSpy shown(form().Edit_rim, &QLineEdit::textChanged);
    QTest::keyClicks(form().Edit_arab, "12 ");
    QCOMPARE(Texts(shown), (QStringList{"I", "XII"}));
    COMPARE_BOXES(boxes().Boxes(), ErrorBox("'12 ' is not a valid integer value."));
    QTest::keyClick(form().Edit_arab, Qt::Key_Backspace);
    QCOMPARE(form().Edit_rim->text(), QString("XII"));
    // The reverse row is not run by the upper row.
    QCOMPARE(form().Edit_arab_res->text(), QString());
  }

  void RangeBoxShowsWhileTheOldNumeralStands() {
    form().Edit_arab->setText("99999");
    const QString before = form().Edit_rim->text();
    QString whileOpen;
    boxes().OnShow = [&](const BoxRequest&) { whileOpen = form().Edit_rim->text(); };
    QTest::keyClicks(form().Edit_arab, "9");  // 999999
    COMPARE_BOXES(boxes().Boxes(), RangeBox());
    QCOMPARE(whileOpen, before);
    QCOMPARE(form().Edit_rim->text(), before);
  }

  // Typed into an empty field: what the field shows, and the value beside it. The rows show
  // the field's capitals and the lookup's answer written beside it; which texts are numerals
  // is core's table.
  void RomanToArabic_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");
    QTest::newRow("MCMXCIX") << "MCMXCIX"
                             << "MCMXCIX"
                             << "1999";
    QTest::newRow("IIII") << "IIII"
                          << "IIII"
                          << "error";
    QTest::newRow("lower-case mcmxcix") << "mcmxcix"
                                        << "MCMXCIX"
                                        << "1999";
    QTest::newRow("lower-case xxl") << "xxl"
                                    << "XXL"
                                    << "30";
    QTest::newRow("Cyrillic kha") << QString::fromUtf8("х") << QString::fromUtf8("Х") << "error";
    QTest::newRow("trailing space") << "X "
                                    << "X "
                                    << "error";
  }
  void RomanToArabic() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    Type(form().Edit_rim_is, typed);
    QCOMPARE(form().Edit_rim_is->text(), shown);
    QCOMPARE(form().Edit_arab_res->text(), value);
    COMPARE_BOXES(boxes().Boxes());
    // The upper row is not run by the lower one.
    QCOMPARE(form().Edit_rim->text(), QString());
  }

  // One run of the handler per key, and it only ever sees capitals: a second run on the
  // lower-case text would show "error" on the way.
  void HandlerRunsOncePerKeystroke() {
    QSignalSpy changes(form().Edit_rim_is, &QLineEdit::textChanged);
    QSignalSpy results(form().Edit_arab_res, &QLineEdit::textChanged);
    QTest::keyClicks(form().Edit_rim_is, "xiv");
    QCOMPARE(Texts(changes), (QStringList{"X", "XI", "XIV"}));
    QCOMPARE(Texts(results), (QStringList{"10", "", "11", "", "14"}));
    changes.clear();
    results.clear();
    // Erasing to the empty text leaves the result empty.
    QTest::keyClick(form().Edit_rim_is, Qt::Key_Backspace);
    QTest::keyClick(form().Edit_rim_is, Qt::Key_Backspace);
    QTest::keyClick(form().Edit_rim_is, Qt::Key_Backspace);
    QCOMPARE(Texts(changes), (QStringList{"XI", "X", ""}));
    QCOMPARE(Texts(results), (QStringList{"", "11", "", "10", ""}));
    QCOMPARE(form().Edit_arab_res->text(), QString());
  }

  // Pasted text is capitalised as a whole, and the cursor stays after what was pasted.
  void PastedTextIsCapitalised() {
    QSignalSpy changes(form().Edit_rim_is, &QLineEdit::textChanged);
    QTest::keyClicks(form().Edit_rim_is, "mi");
    form().Edit_rim_is->setCursorPosition(1);
    form().Edit_rim_is->insert("cmxc");
    QCOMPARE(form().Edit_rim_is->text(), QString("MCMXCI"));
    QCOMPARE(form().Edit_rim_is->cursorPosition(), 5);
    QCOMPARE(form().Edit_arab_res->text(), QString("1991"));
    form().Edit_rim_is->setText("mmxxiv");
    QCOMPARE(form().Edit_rim_is->text(), QString("MMXXIV"));
    QCOMPARE(form().Edit_arab_res->text(), QString("2024"));
    QCOMPARE(Texts(changes), (QStringList{"M", "MI", "MCMXCI", "MMXXIV"}));
  }

  // The cleared result is painted before the lookup writes the new one.
  void ResultIsRepaintedEmptyFirst() {
    form().PageControl1->SetActivePage(form().TabSheet8);
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    QTest::keyClicks(form().Edit_rim_is, "X");
    QCOMPARE(form().Edit_arab_res->text(), QString("10"));
    PaintRecorder recorder(form().Edit_arab_res);
    QTest::keyClicks(form().Edit_rim_is, "I");
    QVERIFY(!recorder.painted.isEmpty());
    QCOMPARE(recorder.painted.first(), QString());
    QCOMPARE(form().Edit_arab_res->text(), QString("11"));
  }
};

QTEST_MAIN(RomanPageTest)
#include "roman_test.moc"
