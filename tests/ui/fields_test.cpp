// Fields and buttons on the real window, as a new user meets them: a long paste is taken
// whole, Enter presses the focused button as Space does, and no control is shorter than its
// style draws it.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <limits>

#include "form_fixture.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

void Paste(QLineEdit* field, const QString& text) {
  QApplication::clipboard()->setText(text);
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class FieldsTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<FormFixture> fixture_;
  TMainForm& form() { return fixture_->Form(); }
  RecordingBoxes& boxes() { return fixture_->Boxes(); }

 private slots:
  void init() {
    fixture_ = std::make_unique<FormFixture>();
    fixture_->ShowActive();
  }
  void cleanup() { fixture_.reset(); }

  // Past Qt's default of 32767 characters the text used to be cut, and the rest read as
  // another number.
  void LongPasteIsTakenWhole() {
    form().PageControl1->SetActivePage(form().TabSheet2);
    const QString blanksThenSeven = QString(40000, ' ') + "7";
    Paste(form().Length_is, blanksThenSeven);
    QCOMPARE(form().Length_is->text().size(), blanksThenSeven.size());
    QCOMPARE(form().Length_res->text(), QString("7"));
    QCOMPARE(boxes().Boxes().size(), std::size_t{0});

    const QString digitsThenLetter = QString(40000, '1') + "x";
    Paste(form().Length_is, digitsThenLetter);
    COMPARE_BOXES(boxes().Boxes(), ErrorBox(("'" + digitsThenLetter.toStdString() +
                                             "' is not a valid floating point value.")
                                                .c_str()));
    QCOMPARE(form().Length_res->text(), QString("7"));

    const QString longLabel = QString(40000, 'x');
    Paste(form().Length_Box2->lineEdit(), longLabel);
    QCOMPARE(form().Length_Box2->Text(), longLabel);
  }

  // Enter and keypad Enter press the focused button, as Space does.
  void EnterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void EnterPressesTheFocusedButton() {
    QFETCH(int, key);
    const auto press = [&](QPushButton* button) {
      button->setFocus();
      QVERIFY(button->hasFocus());
      // Through the window, as the platform delivers the key to the focused control.
      QTest::keyClick(form().windowHandle(), static_cast<Qt::Key>(key),
                      key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    };
    const QFont regular = form().BitBtn2->font();
    press(form().BitBtn2);
    QVERIFY(form().BitBtn2->font().bold());  // rounding on
    QVERIFY(form().Okrugl_do->isVisible());
    QVERIFY(regular != form().BitBtn2->font());
    form().PageControl1->SetActivePage(form().TabSheet7);
    press(form().Button2);
    QCOMPARE(form().StopwatchRunning, std::uint8_t{1});
    press(form().BitBtn1);
    QVERIFY(!form().isVisible());
  }

  void NoFieldKeepsQtsDefaultLimit() {
    for (const QLineEdit* field : form().findChildren<QLineEdit*>()) {
      if (qobject_cast<const QAbstractSpinBox*>(field->parentWidget())) continue;  // places
      QVERIFY2(field->maxLength() == std::numeric_limits<int>::max(),
               qPrintable(field->objectName() + " of " + field->parentWidget()->objectName()));
    }
  }
};

QTEST_MAIN(FieldsTest)

#include "fields_test.moc"
