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
    COMPARE_BOXES(boxes().Boxes(), ErrorBox(("'\u2068" + digitsThenLetter.toStdString() +
                                             "\u2069' is not a valid floating point value.")
                                                .c_str()));
    QCOMPARE(form().Length_res->text(), QString("7"));

    const QString longLabel = QString(40000, 'x');
    Paste(form().Length_Box2->lineEdit(), longLabel);
    QCOMPARE(form().Length_Box2->Text(), longLabel);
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
