// The editable lists on the real window, as the user meets them: a whole item label typed
// into a list's text part stays typed text (no selection) whatever the focus does, Esc with
// a list dropped down closes only the drop-down, a chosen long label shows its start, a
// drop-down shows its longest items whole, and the wheel turns only the focused list.

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "form_fixture.h"
#include "form_test.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

// Key events carrying each character, Cyrillic too (QTest::keyClicks knows only ASCII).
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// Clears the list's text part and types text there, key by key, as the user does.
void TypeWhole(TComboBox* list, const QString& text) {
  list->lineEdit()->setFocus();
  list->lineEdit()->selectAll();
  QTest::keyClick(list->lineEdit(), Qt::Key_Backspace);
  TypeText(list->lineEdit(), text);
}

}  // namespace

class UnitListsTest : public FormTest {
  Q_OBJECT
 private:
  TComboBox* List(const QString& name) {
    auto* list = form().findChild<TComboBox*>(name);
    if (!list) qFatal("no list %s", qPrintable(name));
    return list;
  }

 private slots:
  void init() {
    fixture_ = std::make_unique<FormFixture>();
    fixture_->ShowActive();
  }

  // Every editable list, with the label of one of its items typed whole and the focus moved
  // on by Tab: Qt's combo box would match the text against its items and pick one.
  void WholeLabelTypedStaysUnselected_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::newRow("Length_Box2 km") << "Length_Box2"
                                    << "TabSheet2" << QString::fromUtf8("км.");
    QTest::newRow("Length_Box1 m") << "Length_Box1"
                                   << "TabSheet2" << QString::fromUtf8("м.");
    QTest::newRow("SquareBox1 ar") << "SquareBox1"
                                   << "TabSheet9" << QString::fromUtf8("ар= 100 м2");
    QTest::newRow("SquareBox2 trailing blank") << "SquareBox2"
                                               << "TabSheet9" << QString::fromUtf8("кв. фут ");
    QTest::newRow("MassBox_1 pud") << "MassBox_1"
                                   << "TabSheet3" << QString::fromUtf8("пуд (16,38 кг.)");
    QTest::newRow("MassBox_2 g") << "MassBox_2"
                                 << "TabSheet3" << QString::fromUtf8("г.");
    QTest::newRow("SpeedBox1_1 knot") << "SpeedBox1_1"
                                      << "TabSheet4" << QString::fromUtf8("узел (=миля/час)");
    QTest::newRow("SpeedBox2_1 km") << "SpeedBox2_1"
                                    << "TabSheet4" << QString::fromUtf8("км.");
    QTest::newRow("SpeedBox1_2 hour") << "SpeedBox1_2"
                                      << "TabSheet4" << QString::fromUtf8("час");
    QTest::newRow("SpeedBox2_2 year") << "SpeedBox2_2"
                                      << "TabSheet4" << QString::fromUtf8("год");
    QTest::newRow("ComboBoxWstate bottom") << "ComboBoxWstate"
                                           << "TabSheet6" << QString::fromUtf8("Внизу");
  }
  void WholeLabelTypedStaysUnselected() {
    QFETCH(QString, list);
    QFETCH(QString, page);
    QFETCH(QString, label);
    form().PageControl1->SetActivePage(form().findChild<TTabSheet*>(page));
    TComboBox* box = List(list);
    const int align = form().Align();
    TypeWhole(box, label);
    QCOMPARE(box->ItemIndex(), -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!box->lineEdit()->hasFocus());
    QCOMPARE(box->ItemIndex(), -1);
    QCOMPARE(box->Text(), label);
    QCOMPARE(form().Align(), align);  // the docking list typed over changes no docking
  }

  // The unit box takes the focus while the list holds a whole label: the page must not be
  // recomputed inside its own recompute, nor the list become a pick.
  void BoxTakingTheFocusPicksNothing() {
    form().PageControl1->SetActivePage(form().TabSheet2);
    form().Length_is->setText("5");
    QWidget stealer;  // stands in for the box's own window
    int inside = 0;
    boxes().OnShow = [&](const BoxRequest&) {
      const QString before = form().Length_res->text();
      stealer.show();
      stealer.activateWindow();
      QApplication::processEvents();
      // Nothing may have rewritten the result while this recompute is still in its box.
      if (form().Length_res->text() != before) ++inside;
      form().activateWindow();
      QApplication::processEvents();
    };
    TypeWhole(form().Length_Box2, QString::fromUtf8("км."));
    boxes().OnShow = nullptr;
    stealer.hide();
    QCOMPARE(inside, 0);
    QCOMPARE(form().Length_Box2->ItemIndex(), -1);
    QCOMPARE(form().Length_Box2->Text(), QString::fromUtf8("км."));
    QCOMPARE(form().Length_res->text(), QString("5"));
    // The settings keep what the list holds: no selection, not the item that was typed.
    form().close();
    QFile saved(fixture_->SettingsPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY2(saved.readAll().contains("Length_Box2=-1"),
             "the typed-over list saved a pick");  // from before the list was typed over
    // Each of the last three keys: the unit box, then the division by its zero.
    const std::vector<BoxRequest>& seen = boxes().Boxes();
    QVERIFY(seen.size() >= 2);
    QCOMPARE(seen.back(), ErrorBox("Floating point division by zero."));
    QCOMPARE(seen[seen.size() - 2], NoUnitBox());
  }

  // Esc while a list is dropped down dismisses the drop-down only; once it is closed, Esc
  // closes the window as it does from any control.
  void EscClosesTheDropDownFirst_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("page");
    QTest::newRow("Length_Box1") << "Length_Box1"
                                 << "TabSheet2";
    QTest::newRow("SpeedBox2_2") << "SpeedBox2_2"
                                 << "TabSheet4";
    QTest::newRow("ComboBoxWstate") << "ComboBoxWstate"
                                    << "TabSheet6";
  }
  void EscClosesTheDropDownFirst() {
    QFETCH(QString, list);
    QFETCH(QString, page);
    form().PageControl1->SetActivePage(form().findChild<TTabSheet*>(page));
    TComboBox* box = List(list);
    box->lineEdit()->setFocus();
    const int index = box->ItemIndex();
    box->showPopup();
    QTRY_VERIFY(box->view()->isVisible());
    QVERIFY(QApplication::activePopupWidget());
    // The key as the platform delivers it: to the window that has the keyboard.
    QTest::keyClick(form().windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!box->view()->isVisible());
    QVERIFY(form().isVisible());
    QCOMPARE(box->ItemIndex(), index);
    // The offscreen platform leaves the closed drop-down as Qt's active window; a desktop
    // gives the keyboard back to the main window. (The window itself is asked: to Qt the
    // main window is still active through its drop-down, so activateWindow would ask nothing.)
    form().windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), form().windowHandle());
    QTest::keyClick(form().windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!form().isVisible());
  }

  // Every list of the window drops down wide enough for its longest label (the area page's
  // two square desyatinas differ only in their last words), and stays on the screen.
  void DropDownShowsEveryItemWhole() {
    for (TComboBox* box : form().findChildren<TComboBox*>()) {
      auto* page = qobject_cast<TTabSheet*>(box->parentWidget());
      if (page) form().PageControl1->SetActivePage(page);
      box->setFocus();
      box->showPopup();
      QTRY_VERIFY(box->view()->isVisible());
      QAbstractItemView* view = box->view();
      const QFontMetrics metrics(view->font());
      const int margins =
          2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
      for (int i = 0; i < box->count(); ++i) {
        const int needed = metrics.horizontalAdvance(box->itemText(i)) + margins;
        QVERIFY2(needed <= view->viewport()->width(),
                 qPrintable(QString("%1: \"%2\" needs %3 of %4")
                                .arg(box->objectName(), box->itemText(i))
                                .arg(needed)
                                .arg(view->viewport()->width())));
      }
      const QRect screen = box->screen()->availableGeometry();
      QVERIFY2(screen.contains(view->window()->frameGeometry()), qPrintable(box->objectName()));
      box->hidePopup();
      QTRY_VERIFY(!view->isVisible());
    }
  }

  // The wheel over a list that does not have the focus changes nothing; over the focused
  // list it steps through the items as ever.
  void WheelTurnsOnlyTheFocusedList() {
    form().PageControl1->SetActivePage(form().TabSheet2);
    QTest::keyClicks(form().Length_is, "5");
    form().Length_is->setFocus();
    QTRY_VERIFY(form().Length_is->hasFocus());
    TComboBox* box = form().Length_Box2;
    const QString result = form().Length_res->text();
    const int index = box->ItemIndex();
    const auto wheel = [&](int notches) {
      const QPointF at = box->rect().center();
      QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(box, &event);
    };
    wheel(2);
    QCOMPARE(box->ItemIndex(), index);
    QCOMPARE(form().Length_res->text(), result);
    QVERIFY(form().Length_is->hasFocus());

    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    wheel(1);
    QCOMPARE(box->ItemIndex(), index + 1);
    QVERIFY(form().Length_res->text() != result);
  }

  // A chosen long label shows its start, not its tail: picked by the user (from the
  // drop-down, by the keyboard) or set by the program (the settings restore).
  void ChosenLongLabelShowsItsStart_data() {
    QTest::addColumn<bool>("byUser");
    QTest::newRow("picked") << true;
    QTest::newRow("restored") << false;
  }
  void ChosenLongLabelShowsItsStart() {
    QFETCH(bool, byUser);
    form().PageControl1->SetActivePage(form().TabSheet9);
    TComboBox* box = form().SquareBox1;
    constexpr int kDesyatina = 22;
    if (byUser) {
      box->setFocus();
      box->showPopup();
      QTRY_VERIFY(box->view()->isVisible());
      box->view()->setCurrentIndex(box->model()->index(kDesyatina, 0));
      QTest::keyClick(box->view(), Qt::Key_Return);
      QTRY_VERIFY(!box->view()->isVisible());
    } else {
      box->SetItemIndex(kDesyatina);
    }
    QCOMPARE(box->ItemIndex(), kDesyatina);
    QLineEdit* text = box->lineEdit();
    QVERIFY(text->fontMetrics().horizontalAdvance(text->text()) > text->width());
    QCOMPARE(text->cursorPosition(), 0);
    // The cursor, at the first character, is drawn at the left edge: nothing scrolled away.
    const QRect cursor = text->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(cursor.left() < text->width() / 10, qPrintable(QString::number(cursor.left())));
  }
};

QTEST_MAIN(UnitListsTest)

#include "unitlists_test.moc"
