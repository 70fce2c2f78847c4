// The keyboard alone: the page keys of Qt's own tab widget from wherever the focus is, the help
// key from any page, and what a screen reader hears of the rounding button and the about page.

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

#include "form_fixture.h"
#include "form_test.h"
#include "ui/dialogs/whatsnew.h"

using namespace tarvola;
using namespace tarvola::testing;

class KeyboardTest : public FormTest {
  Q_OBJECT
 private:
  std::unique_ptr<TWhats_new> help_;

 private slots:
  void init() {
    fixture_ = std::make_unique<FormFixture>();
    help_ = std::make_unique<TWhats_new>(&form());
    fixture_->ShowActive();
  }
  void cleanup() {
    help_.reset();
    fixture_.reset();
  }

  // Pages by their place in the tabs: 0 the angles page ... 8 the options page.
  void pageKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab in a field") << "Edit_d" << 0 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab on the last page goes round")
        << "ComboBoxWstate" << 8 << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab") << "Length_is" << 1 << int(Qt::Key_Backtab) << ctrlShift << 0;
    QTest::newRow("Ctrl+Shift+Tab on the first page goes round")
        << "Edit_d" << 0 << int(Qt::Key_Backtab) << ctrlShift << 8;
    QTest::newRow("Ctrl+PgDn in a list")
        << "Length_Box1" << 1 << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("Ctrl+PgUp on the tabs")
        << "PageControl1_tabs" << 2 << int(Qt::Key_PageUp) << ctrl << 1;
    QTest::newRow("Ctrl+Tab on the exit button, beside the pages")
        << "BitBtn1" << 3 << int(Qt::Key_Tab) << ctrl << 4;
    QTest::newRow("Ctrl+PgUp on the rounding button")
        << "BitBtn2" << 5 << int(Qt::Key_PageUp) << ctrl << 4;
    QTest::newRow("Tab alone moves the focus, not the page")
        << "Edit_d" << 0 << int(Qt::Key_Tab) << int(Qt::NoModifier) << 0;
  }
  void pageKeys() {
    QFETCH(QString, focus);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    form().PageControl1->SetActivePageIndex(from);
    auto* target = form().findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form().PageControl1->ActivePageIndex(), to);
  }

  // F1 opens the help dialog whatever page shows and wherever the focus is; the two speed
  // buttons of the options page still never take the focus.
  void helpKey_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("angles page, degrees field") << 0 << "Edit_d";
    QTest::newRow("speed page, a list") << 4 << "SpeedBox1_1";
    QTest::newRow("options page, docking list") << 8 << "ComboBoxWstate";
    QTest::newRow("exit button beside the pages") << 6 << "BitBtn1";
  }
  void helpKey() {
    QFETCH(int, page);
    QFETCH(QString, focus);
    QVERIFY(Whats_new);
    form().PageControl1->SetActivePageIndex(page);
    auto* target = form().findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      shown = QApplication::activeModalWidget() == Whats_new;
      if (shown) Whats_new->BitBtn1->click();
    });
    QTest::keyClick(target, Qt::Key_F1);
    QVERIFY2(shown, "F1 did not open the help dialog");
    QVERIFY(!Whats_new->isVisible());
    QCOMPARE(form().SpeedButtonHelp->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form().SpeedButtonColor->focusPolicy(), Qt::NoFocus);
  }

  // A screen reader hears the rounding button as a toggle, checked exactly while rounding is
  // on, whether a click, the keyboard or the settings switched it (the AT-SPI bridge passes
  // the checkable and checked states on).
  void roundingButtonIsAToggle() {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form().BitBtn2);
    QVERIFY(button);
    QVERIFY(button->state().checkable);
    QVERIFY(!button->state().checked);
    QTest::mouseClick(form().BitBtn2, Qt::LeftButton);
    QVERIFY(form().Okrugl_do->Visible());
    QVERIFY(button->state().checked);
    form().BitBtn2->setFocus();
    QTest::keyClick(form().BitBtn2, Qt::Key_Space);
    QVERIFY(!form().Okrugl_do->Visible());
    QVERIFY(!button->state().checked);
  }
  void roundingRestoredOnIsPressed() {
    cleanup();
    fixture_ = std::make_unique<FormFixture>(QByteArray("[Form]\r\nuse_round=1\r\n"));
    QVERIFY(form().Okrugl_do->Visible());
    QVERIFY(QAccessible::queryAccessibleInterface(form().BitBtn2)->state().checked);
  }

  void aboutPictureHasAName() {
    help_->EnsureBuilt();
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(Whats_new->Image1);
    QVERIFY(picture);
    QCOMPARE(picture->text(QAccessible::Name), QString::fromUtf8("Значок программы Tarvola"));
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
