// The length, area, mass and speed pages on the real window: typing and picking recompute,
// the unit box and the error report come in the program's order, a selection made by code
// runs nothing, and the knot hides its side's time list. The arithmetic is covered in core.

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/units.h"
#include "form_fixture.h"
#include "form_test.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

// A conversion page by its controls' names.
struct ConversionPage {
  const char* input;
  const char* first;
  const char* second;
  const char* output;
};

// Text pasted into a page's field with both lists picked, and the result it shows.
struct TypedConversion {
  const char* name;
  ConversionPage page;
  int firstIndex;
  int secondIndex;
  const char* text;
  const char* result;
};

}  // namespace

Q_DECLARE_METATYPE(TypedConversion)

class ConversionPagesTest : public FormTest {
  Q_OBJECT
 private:
  template <typename T>
  T* Find(const QString& name) {
    T* found = form().findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
  }

 private slots:
  void InitialSelections() {
    QCOMPARE(form().Length_Box1->currentText(), QString::fromUtf8("м."));
    QCOMPARE(form().SquareBox2->currentText(), QString::fromUtf8("кв. м."));
    QCOMPARE(form().MassBox_1->currentText(), QString::fromUtf8("кг."));
    QCOMPARE(form().SpeedBox2_1->currentText(), QString::fromUtf8("м."));
    QCOMPARE(form().SpeedBox1_2->currentText(), QString::fromUtf8("сек."));
    QCOMPARE(form().Length_Box1->count(), 19);
    QCOMPARE(form().SpeedBox1_1->count(), 20);
    QCOMPARE(form().SquareBox1->count(), 24);
    QCOMPARE(form().MassBox_2->count(), 18);
    QCOMPARE(form().SpeedBox2_2->count(), 6);
  }

  void TypingAndPicking_data() {
    QTest::addColumn<TypedConversion>("row");
    const ConversionPage length{"Length_is", "Length_Box1", "Length_Box2", "Length_res"};
    const ConversionPage mass{"Mass_is", "MassBox_1", "MassBox_2", "Mass_res"};
    const ConversionPage area{"Square_is", "SquareBox1", "SquareBox2", "Square_res"};
    const TypedConversion rows[] = {
        {"inch in cm", length, 9, 2, "1", "2,54"},
        {"foot in arshin", length, 10, 15, "1,78", "0,762857142857143"},
        {"negative metres in km", length, 3, 4, "-3", "-0,003"},
        {"grain in kg", mass, 13, 2, "1", "6,48E-5"},
        {"acre in square metres", area, 19, 3, "1", "4046,86"},
    };
    for (const TypedConversion& row : rows) QTest::newRow(row.name) << row;
  }
  void TypingAndPicking() {
    QFETCH(TypedConversion, row);
    auto* field = Find<QLineEdit>(row.page.input);
    auto* output = Find<QLineEdit>(row.page.output);
    field->setText(row.text);  // pasted: "-" alone would be reported on the way
    FormFixture::Pick(Find<TComboBox>(row.page.first), row.firstIndex);
    FormFixture::Pick(Find<TComboBox>(row.page.second), row.secondIndex);
    QCOMPARE(output->text(), QString(row.result));
    COMPARE_BOXES(boxes().Boxes());
    // Emptying the input empties the result without looking at the lists.
    field->clear();
    QCOMPARE(output->text(), QString());
  }

  void KnotOnFirstSideHidesItsTimeList() {
    FormFixture::Pick(form().SpeedBox1_2, 4);  // "месяц", replaced by the hour
    FormFixture::Pick(form().SpeedBox1_1, kKnotIndex);
    // Even with the input empty.
    QCOMPARE(form().SpeedBox1_2->ItemIndex(), 2);
    QVERIFY(form().SpeedBox1_2->isHidden());
    QVERIFY(form().Lab3->isHidden());
    QVERIFY(!form().SpeedBox2_2->isHidden());
    QVERIFY(!form().Lab4->isHidden());
    QTest::keyClicks(form().Speed_is, "1");
    QCOMPARE(form().Speed_res->text(), QString("0,514444444444444"));
    // Leaving the knot shows the list again, still on the hour.
    FormFixture::Pick(form().SpeedBox1_1, 3);
    QVERIFY(!form().SpeedBox1_2->isHidden());
    QVERIFY(!form().Lab3->isHidden());
    QCOMPARE(form().SpeedBox1_2->ItemIndex(), 2);
    COMPARE_BOXES(boxes().Boxes());
  }

  void KnotOnSecondSideHidesOnlyThatSide() {
    FormFixture::Pick(form().SpeedBox2_1, kKnotIndex);
    QVERIFY(form().SpeedBox2_2->isHidden());
    QVERIFY(form().Lab4->isHidden());
    QCOMPARE(form().SpeedBox2_2->ItemIndex(), 2);
    QVERIFY(!form().SpeedBox1_2->isHidden());
    QVERIFY(!form().Lab3->isHidden());
  }

  // With the second list typed over, the unit box comes first, then the division error; the
  // result keeps what it showed.
  void SecondListTypedOver_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("non-zero value") << "5"
                                    << "Floating point division by zero.";
    QTest::newRow("zero value") << "0"
                                << "Invalid floating point operation.";
  }
  void SecondListTypedOver() {
    QFETCH(QString, value);
    QFETCH(QString, error);
    FormFixture::TypeOver(form().Length_Box2, "x");
    // An empty input looks at no list: no box.
    COMPARE_BOXES(boxes().Boxes());
    QCOMPARE(form().Length_Box2->ItemIndex(), -1);
    QCOMPARE(form().Length_Box2->Text(), QString("x"));
    form().Length_res->setText("before");
    form().Length_is->setText(value);
    COMPARE_BOXES(boxes().Boxes(), NoUnitBox(), ErrorBox(error.toUtf8().constData()));
    QCOMPARE(form().Length_res->text(), QString("before"));
  }

  void FirstListTypedOverGivesZeroAfterTheBox() {
    form().Length_is->setText("5");
    QCOMPARE(form().Length_res->text(), QString("5"));
    QString resultWhileBoxOpen;
    boxes().OnShow = [&](const BoxRequest&) { resultWhileBoxOpen = form().Length_res->text(); };
    FormFixture::TypeOver(form().Length_Box1, "q");
    COMPARE_BOXES(boxes().Boxes(), NoUnitBox());
    QCOMPARE(resultWhileBoxOpen, QString("5"));
    QCOMPARE(form().Length_res->text(), QString("0"));
  }

  void TextThatIsNoNumberKeepsTheResult() {
    form().Length_is->setText("2");
    FormFixture::TypeOver(form().Length_Box2, "y");  // not even looked at
    boxes().Clear();
    form().Length_res->setText("2");
    form().Length_is->setText("1.5");
    COMPARE_BOXES(boxes().Boxes(), ErrorBox("'1.5' is not a valid floating point value."));
    QCOMPARE(form().Length_res->text(), QString("2"));
  }

  void SelectionByCodeRunsNothing() {
    form().Length_is->setText("5");
    form().Length_Box2->SetItemIndex(4);
    QCOMPARE(form().Length_res->text(), QString("5"));
    form().Length_Box1->SetItemIndex(40);
    QCOMPARE(form().Length_Box1->ItemIndex(), -1);
    QCOMPARE(form().Length_Box1->Text(), QString());
    QCOMPARE(form().Length_res->text(), QString("5"));
    form().SpeedBox1_1->SetItemIndex(kKnotIndex);
    QVERIFY(!form().SpeedBox1_2->isHidden());  // the knot rule waits for a recompute
    COMPARE_BOXES(boxes().Boxes());
  }

  void SeparatorFollowsTheLocale() {
    QCOMPARE(form().DecimalSeparator(), ',');
    fixture_->SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    form().Length_is->setText("1.5");
    QCOMPARE(form().Length_res->text(), QString("1.5"));
    // The regional settings change to German ones: nothing is read until the system
    // announces the change, then the window reads them again.
    fixture_->Seams().locale = [] { return QLocale(QLocale::German, QLocale::Germany); };
    QCOMPARE(form().DecimalSeparator(), '.');
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&form(), &change);
    QCOMPARE(form().DecimalSeparator(), ',');
  }
};

QTEST_MAIN(ConversionPagesTest)
#include "conversion_pages_test.moc"
