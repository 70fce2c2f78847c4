// The small stand-ins for the platform: the unit list's item-index semantics, the spin
// edit's change event, the guard and the application's error report.

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <new>

#include "core/errors.h"
#include "doubles.h"
#include "ui/app/application.h"
#include "ui/app/guard.h"
#include "ui/widgets/combobox.h"
#include "ui/widgets/spinedit.h"

using namespace tarvola;
using namespace tarvola::testing;

// Drives the list, the spin edit, the guard and the message calls as a user or a handler would,
// then checks what they hold and signal. One application serves the whole run, and its message
// boxes go to a recorder instead of the screen. Qt calls init before each test and each data row,
// so every case starts with no recorded boxes and a new list standing on "m". The list and spin
// tests count Change signals with a spy; the others compare the recorded boxes.
class WidgetsTest : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<TApplication> app_;
  RecordingBoxes* boxes_ = nullptr;
  std::unique_ptr<TComboBox> list_;

 private slots:
  void initTestCase() {
    app_ = std::make_unique<TApplication>("Tarvola");
    Seams doubles;
    auto boxes = std::make_unique<RecordingBoxes>();
    // Taken before the move empties the local pointer; boxes_ only borrows the recorder, which the
    // swapped-in seams own.
    boxes_ = boxes.get();
    doubles.boxes = std::move(boxes);
    app_->SwapSeams(std::move(doubles));
  }
  void init() {
    boxes_->Clear();
    list_ = std::make_unique<TComboBox>();
    list_->addItems({"mm", "cm", "m"});
    list_->SetItemIndex(2);
  }

  void SelectionByCodeRaisesNothing() {
    QSignalSpy changes(list_.get(), &TComboBox::Change);
    list_->SetItemIndex(0);
    QCOMPARE(list_->ItemIndex(), 0);
    QCOMPARE(list_->Text(), QString("mm"));
    // Three items make 2 the last valid index, so 3 is the first one outside.
    list_->SetItemIndex(3);  // beyond the list
    QCOMPARE(list_->ItemIndex(), -1);
    QCOMPARE(list_->Text(), QString());
    list_->SetItemIndex(-5);
    QCOMPARE(list_->ItemIndex(), -1);
    QCOMPARE(changes.count(), 0);
  }

  void TypingLeavesNoSelectionAndKeepsTheText() {
    QSignalSpy changes(list_.get(), &TComboBox::Change);
    // With "m" selected, the first key replaces it: the text goes "c", then "cm".
    list_->lineEdit()->selectAll();
    QTest::keyClicks(list_->lineEdit(), "cm");  // even an item's own text
    QCOMPARE(list_->ItemIndex(), -1);
    QCOMPARE(list_->Text(), QString("cm"));
    QCOMPARE(changes.count(), 2);  // one per keystroke
    // Enter neither inserts nor selects.
    QTest::keyClick(list_->lineEdit(), Qt::Key_Return);
    QCOMPARE(list_->ItemIndex(), -1);
    QCOMPARE(list_->count(), 3);
    QCOMPARE(changes.count(), 2);
  }

  void PickByKeyboardRaisesOneChange() {
    QSignalSpy changes(list_.get(), &TComboBox::Change);
    list_->show();
    // Up moves from index 2, set in init, to 1.
    QTest::keyClick(list_.get(), Qt::Key_Up);
    QCOMPARE(list_->ItemIndex(), 1);
    QCOMPARE(changes.count(), 1);
  }

  void SpinEditFollowsEveryValueChange() {
    TSpinEdit spin;
    QCOMPARE(spin.MinValue(), 0);
    QCOMPARE(spin.MaxValue(), 17);
    QCOMPARE(spin.Value(), 15);
    QSignalSpy changes(&spin, &TSpinEdit::Change);
    spin.hide();
    spin.SetValue(3);  // hidden and set by code: still a change
    QCOMPARE(changes.count(), 1);
    spin.show();
    QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(spin.Value(), 4);
    QCOMPARE(changes.count(), 2);
    // The key press already brought the value to 4, so the count stays at 2.
    spin.SetValue(4);
    QCOMPARE(changes.count(), 2);
  }

  // kind chooses the exception thrown, text is the exact message expected; the last row shows that
  // a final full stop is not doubled.
  void GuardReportsAndGoesOn_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("our error") << 0 << "Floating point overflow.";
    QTest::newRow("library error") << 1 << "std::bad_alloc.";
    QTest::newRow("message ending in a full stop") << 2 << "done.";
  }
  void GuardReportsAndGoesOn() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    QLineEdit field;
    GuardedConnect(&field, &QLineEdit::textChanged, &field, [&] {
      if (kind == 0) throw EOverflow();
      if (kind == 1) throw std::bad_alloc();
      throw EConvertError("done.");
    });
    // textChanged fires only when the text differs, so the two calls need different strings to
    // raise two errors.
    field.setText("1");
    field.setText("2");  // the program goes on: the next event is handled (and reported) too
    QCOMPARE(boxes_->Boxes().size(), std::size_t{2});
    const BoxRequest expected{BoxKind::ErrorReport, text.toStdString(), "Tarvola", BoxIcon::Error};
    QVERIFY(boxes_->Boxes()[0] == expected);
  }

  void MessagesTakeTheTitleAsCaption() {
    ShowMessage("Значение минут должно быть в пределах 0-59\n");
    Application->MessageBox("Число должно быть от 0 до 100000 ", "Ошибка", BoxIcon::Error);
    QCOMPARE(boxes_->Boxes().size(), std::size_t{2});
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    QVERIFY((boxes_->Boxes()[0] == BoxRequest{BoxKind::Message,
                                              "Значение минут должно быть в пределах 0-59\n",
                                              "Tarvola", BoxIcon::None}));
    QVERIFY(
        (boxes_->Boxes()[1] == BoxRequest{BoxKind::MessageBox, "Число должно быть от 0 до 100000 ",
                                          "Ошибка", BoxIcon::Error}));
  }
};

// The QApplication made here outlives the test object, so list_ is destroyed while it still
// exists.
QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
