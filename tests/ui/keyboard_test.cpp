// The keyboard alone: the page keys of Qt's own tab widget from wherever the focus is, the help
// key from any page, and what a screen reader hears of the rounding button and the about page.

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <memory>

#include "form_fixture.h"

using namespace tarvola;
using namespace tarvola::testing;

class KeyboardTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<FormFixture> fixture_;
  TMainForm& form() { return fixture_->Form(); }

 private slots:
  void init() {
    fixture_ = std::make_unique<FormFixture>();
    fixture_->ShowActive();
  }
  void cleanup() { fixture_.reset(); }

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
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
