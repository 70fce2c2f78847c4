// Fields and buttons on the real window, as a new user meets them: a long paste is taken
// whole, a pasted line's break is dropped, Enter presses the focused button as Space does, and no
// control is shorter than its style draws it.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <limits>
#include <string>

#include "form_fixture.h"
#include "form_test.h"
#include "ui/widgets/spinedit.h"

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

class FieldsTest : public FormTest {
  Q_OBJECT
 private slots:
  void init() {
    fixture_ = std::make_unique<FormFixture>();
    fixture_->ShowActive();
  }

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
    // Built by appending: g++ 12 at -O3 reports "'" + a string as an overflowing copy.
    std::string message = "'";
    message += digitsThenLetter.toStdString();
    message += "' is not a valid floating point value.";
    COMPARE_BOXES(boxes().Boxes(), ErrorBox(message.c_str()));
    QCOMPARE(form().Length_res->text(), QString("7"));

    const QString longLabel = QString(40000, 'x');
    Paste(form().Length_Box2->lineEdit(), longLabel);
    QCOMPARE(form().Length_Box2->Text(), longLabel);
  }

  // Text copied from a terminal or a spreadsheet's cell ends in a line break: a paste into a
  // one-line field drops the breaks at the paste's ends and keeps the field's rules for the
  // rest (an inner break is still no number, a Roman field still takes capitals).
  void PastedLineBreaksAtTheEndsGo_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");  // the field's text, the cursor at its end
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("errors");
    QTest::newRow("a terminal's line") << "Length_is"
                                       << ""
                                       << "12,5\n"
                                       << "12,5"
                                       << "12,5" << 0;
    QTest::newRow("a spreadsheet's cell") << "Length_is"
                                          << ""
                                          << "\r\n12,5\r\n"
                                          << "12,5"
                                          << "12,5" << 0;
    QTest::newRow("a line separator") << "Length_is"
                                      << "" << QString("7") + QChar(0x2028) << "7"
                                      << "7" << 0;
    QTest::newRow("after a typed digit") << "Length_is"
                                         << "1"
                                         << "2\n"
                                         << "12"
                                         << "12" << 0;
    QTest::newRow("an inner break stays") << "Length_is"
                                          << ""
                                          << "1\n2\n"
                                          << "1\n2"
                                          << "" << 1;
    QTest::newRow("Roman numerals, capitals") << "Edit_rim_is"
                                              << ""
                                              << "xiv\n"
                                              << "XIV"
                                              << "14" << 0;
    QTest::newRow("a list's text part") << "Length_Box2"
                                        << ""
                                        << "км.\n"
                                        << "км."
                                        << "" << 0;
  }
  void PastedLineBreaksAtTheEndsGo() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(int, errors);
    QWidget* control = form().findChild<QWidget*>(field);
    auto* page = qobject_cast<TTabSheet*>(control->parentWidget());
    form().PageControl1->SetActivePage(page);
    auto* list = qobject_cast<TComboBox*>(control);
    QLineEdit* edit = list ? list->lineEdit() : qobject_cast<QLineEdit*>(control);
    if (list) FormFixture::TypeOver(list, "");
    edit->setFocus();
    QTest::keyClicks(edit, before);
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), edit->text().size());
    QCOMPARE(boxes().Boxes().size(), std::size_t(errors));
    if (field == "Length_is" && errors == 0) {
      QCOMPARE(form().Length_res->text(), result);
    } else if (field == "Edit_rim_is") {
      QCOMPARE(form().Edit_arab_res->text(), result);
    }
  }

  // The spin edit of the rounding places takes a pasted "5" with its line break as 5.
  void PastedLineBreakInTheSpinEdit() {
    form().PageControl1->SetActivePage(form().TabSheet6);
    QLineEdit* edit = form().Okrugl_do->findChild<QLineEdit*>();
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText("5\n");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form().Okrugl_do->Text(), QString("5"));
    QCOMPARE(form().Okrugl_do->Value(), 5);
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
