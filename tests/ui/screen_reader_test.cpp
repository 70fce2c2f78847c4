// What a screen reader gets from the window through Qt's accessibility interfaces, as the bus
// bridge reads them: text items at every boundary and offset, attribute runs over the whole
// text, read-only results, results and page switches told through the notification once, the
// keys of the buttons, the day page's ticks that leave its fields alone, names and roles, and
// the help dialog's texts read line by line; what the reader is told (results with their
// units, the page at start-up, the stopwatch's start), the Roman page's labels, the about
// text, and the colour dialog's grids of colours. What Qt itself tells a reader (a focused
// clock's ticks, the selection of a focus change) is told only while one listens, so the
// end-to-end screen reader test checks it over the bus.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QColorDialog>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>

#include "form_fixture.h"
#include "form_test.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/colorgrid_accessible.h"
#include "ui/app/seams.h"
#include "ui/dialogs/whatsnew.h"

using namespace tarvola;
using namespace tarvola::testing;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// Returns null both when the widget has no accessible interface and when that interface offers no
// text, so callers must check the pointer before using it. The interface belongs to Qt's
// accessibility cache and must not be deleted here.
QAccessibleTextInterface* TextOf(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  return iface ? iface->textInterface() : nullptr;
}

// What the notification told, in order.
QStringList told;
// The event carries no words, only the object that was shown, so the text is read from the
// announcement at the moment of the event. Any other event type or object is dropped. The
// qobject_cast in the condition is what makes the static_cast below it valid.
void RecordNotification(QAccessibleEvent* event) {
  if (event->type() == QAccessible::ObjectShow && qobject_cast<TAnnouncement*>(event->object()))
    told << static_cast<TAnnouncement*>(event->object())->Text();
}

// The news the program hands the platform bridge through the seams, in order.
struct News {
  // The fields are copied out because the event need not outlive the handler call. The child is
  // the index of the part concerned, or -1 when the event is about the object as a whole.
  QAccessible::Event type;
  QObject* object;
  int child;
};
QList<News> news;
void RecordNews(QAccessibleEvent* event) {
  news << News{event->type(), event->object(), event->child()};
}
// These are the six boundary types of Qt's text interface, so a loop over them asks every kind of
// question a bridge can ask.
const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

}  // namespace

// The tests share the form from the base class and the file-wide lists told and news. Both lists
// outlive a single test, so a test that reads one must install its recorder and empty the list
// first. Where news may arrive after the keystroke the tests wait with QTRY; before checking for
// silence they run the event loop, since otherwise a late message would go unnoticed.
class ScreenReaderTest : public FormTest {
  Q_OBJECT
 private:
  // From here on the notification's news is kept in told.
  void Listen() {
    // Drops what an earlier test or this test's own preparation left behind. Page switches and
    // focus moves made before Listen() therefore don't count in the comparisons that follow.
    told.clear();
    fixture_->Seams().accessibilityEvents = RecordNotification;
  }

 private slots:
  // The item at, before and after an offset, as {text, start, end}.
  void TextItems_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("at");  // text, start, end
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // The boundaries travel through the table as int, matching the column type, and TextItems
    // casts them back to the enum.
    const int word = QAccessible::WordBoundary, sentence = QAccessible::SentenceBoundary,
              character = QAccessible::CharBoundary, line = QAccessible::LineBoundary;
    // The offset after the last character is an item of its own, empty at 2..2, so the word "13"
    // lies before it rather than at it.
    QTest::newRow("word at the end of 13")
        << "13" << word << 2 << QStringList{"", "2", "2"} << QStringList{"13", "0", "2"}
        << QStringList{"", "2", "2"};
    QTest::newRow("-1 is the end") << "13" << word << -1 << QStringList{"", "2", "2"}
                                   << QStringList{"13", "0", "2"} << QStringList{"", "2", "2"};
    QTest::newRow("word at the start") << "13" << word << 0 << QStringList{"13", "0", "2"}
                                       << QStringList{"", "0", "0"} << QStringList{"", "2", "2"};
    // The gap counts as an item: offset 2 is the space at 2..3, with "12" at 0..2 before it and
    // "34" at 3..5 after it.
    QTest::newRow("words and the space between")
        << "12 34" << word << 2 << QStringList{" ", "2", "3"} << QStringList{"12", "0", "2"}
        << QStringList{"34", "3", "5"};
    // Beyond the length even the item before is empty at the end. This differs from offset 2 on
    // the same text, where the item before is "13".
    QTest::newRow("past the end") << "13" << word << 3 << QStringList{"", "2", "2"}
                                  << QStringList{"", "2", "2"} << QStringList{"", "2", "2"};
    QTest::newRow("sentence at the end of a result")
        << U("5000 м.") << sentence << 7 << QStringList{"", "7", "7"}
        << QStringList{U("5000 м."), "0", "7"} << QStringList{"", "7", "7"};
    // The decimal comma doesn't split a sentence: from offset 3 the whole number 0..6 is the item,
    // leaving only empty items at 0 and at 6 around it.
    QTest::newRow("sentence inside") << "0,2268" << sentence << 3 << QStringList{"0,2268", "0", "6"}
                                     << QStringList{"", "0", "0"} << QStringList{"", "6", "6"};
    QTest::newRow("character at the end")
        << "1:08:20" << character << 7 << QStringList{"", "7", "7"} << QStringList{"0", "6", "7"}
        << QStringList{"", "7", "7"};
    QTest::newRow("last character") << "#000000" << character << 6 << QStringList{"0", "6", "7"}
                                    << QStringList{"0", "5", "6"} << QStringList{"", "7", "7"};
    QTest::newRow("line at the end is the line")
        << "5000" << line << 4 << QStringList{"5000", "0", "4"} << QStringList{"", "0", "0"}
        << QStringList{"", "4", "4"};
    QTest::newRow("empty field") << "" << word << 0 << QStringList{"", "0", "0"}
                                 << QStringList{"", "0", "0"} << QStringList{"", "0", "0"};
  }
  void TextItems() {
    QFETCH(QString, text);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QStringList, at);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    SetQuietly(form().Length_res, text);
    QAccessibleTextInterface* t = TextOf(form().Length_res);
    QVERIFY(t);
    const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
    // -9 is no valid offset, so a call that fails to write its start or end shows up in the
    // comparison.
    int start = -9, end = -9;
    // The call passed as the argument finishes before this body runs, so start and end already
    // hold the values that call wrote when they are turned into strings.
    auto item = [&](const QString& s) {
      return QStringList{s, QString::number(start), QString::number(end)};
    };
    QCOMPARE(item(t->textAtOffset(offset, type, &start, &end)), at);
    QCOMPARE(item(t->textBeforeOffset(offset, type, &start, &end)), before);
    QCOMPARE(item(t->textAfterOffset(offset, type, &start, &end)), after);
  }

  void EveryCallAnswersWithinTheText_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("degrees") << "Edit_d"
                             << "13";
    QTest::newRow("radians result") << "Edit_rad_res"
                                    << "0,226892802759263";
    QTest::newRow("clock") << "EditTr_time"
                           << "1:08:20";
    QTest::newRow("words") << "Edit_week" << U("(01.05.2002) , Среда");
    // The combo box is found by name, but the text interface under test is that of its line edit;
    // the test body makes that change of target.
    QTest::newRow("list text part") << "Length_Box1" << U("км.");
    QTest::newRow("empty") << "Length_is"
                           << "";
  }
  void EveryCallAnswersWithinTheText() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QWidget* w = form().findChild<QWidget*>(control);
    QLineEdit* field = qobject_cast<QLineEdit*>(w);
    // A list without a line edit would leave field null, which the check below reports.
    if (auto* list = qobject_cast<QComboBox*>(w)) field = list->lineEdit();
    QVERIFY(field);
    SetQuietly(field, text);
    // Puts the caret inside the text, away from its start; in the empty row it can only be at 0.
    field->setCursorPosition(1);
    QAccessibleTextInterface* t = TextOf(field);
    QVERIFY(t);
    const int n = static_cast<int>(text.size());
    QCOMPARE(t->characterCount(), n);
    for (QAccessible::TextBoundaryType type : kBoundaries) {
      // Runs from two negative offsets to one past the end. For "13" that is -2 to 3, six offsets,
      // which with six boundary types and three kinds of call makes 108 answers to check.
      for (int offset = -2; offset <= n + 1; ++offset) {
        for (int kind = 0; kind < 3; ++kind) {
          int start = -9, end = -9;
          const QString got = kind == 0   ? t->textAtOffset(offset, type, &start, &end)
                              : kind == 1 ? t->textBeforeOffset(offset, type, &start, &end)
                                          : t->textAfterOffset(offset, type, &start, &end);
          const QByteArray where = QByteArray::number(kind) + " type " + QByteArray::number(type) +
                                   " at " + QByteArray::number(offset);
          QVERIFY2(0 <= start && start <= end && end <= n, where);
          // The returned string must be exactly the slice its own bounds describe, so a right word
          // with wrong offsets fails as well as the reverse.
          QVERIFY2(got == text.mid(start, end - start), where);
          // Only offset n + 1 gets here; whichever of the three calls is made, it must answer with
          // the empty item at the end.
          if (offset > n) QVERIFY2(start == n && end == n, where);
        }
      }
    }
    // One attribute run over the whole text, wherever it is asked.
    for (int offset = 0; offset <= n; ++offset) {
      int start = -9, end = -9;
      const QString attributes = t->attributes(offset, &start, &end);
      QCOMPARE(start, 0);
      QCOMPARE(end, n);
      // Attributes are "name:value" pairs joined by semicolons. An empty string or a trailing
      // semicolon splits into an empty piece without a colon, so both fail here.
      for (const QString& pair : attributes.split(';'))
        QVERIFY2(pair.contains(':'), qPrintable(pair));
    }
  }

  void AResultIsReadOnlyAndNotEditable() {
    // Read-only and editable are separate bits in the state, so each is checked on both kinds of
    // field; setting one doesn't imply clearing the other.
    const QAccessible::State result =
        QAccessible::queryAccessibleInterface(form().Length_res)->state();
    QVERIFY(result.readOnly);
    QVERIFY(!result.editable);
    const QAccessible::State input =
        QAccessible::queryAccessibleInterface(form().Length_is)->state();
    QVERIFY(input.editable);
    QVERIFY(!input.readOnly);
    // Qt's own behaviour for the rest: the value, the caret, editing.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form().Length_is);
    iface->editableTextInterface()->insertText(0, "7");
    QCOMPARE(form().Length_is->text(), QString("7"));
    QCOMPARE(iface->text(QAccessible::Value), QString("7"));
    QAccessibleInterface* resultField = QAccessible::queryAccessibleInterface(form().Length_res);
    const QString before = form().Length_res->text();
    // The result field still offers the editing interface, which is used here without a null
    // check, but an insertion through it must leave the text alone. The same call on the input
    // field above does change it.
    resultField->editableTextInterface()->insertText(0, "9");
    QCOMPARE(form().Length_res->text(), before);
  }

  void TheResultOfTypingIsToldOnce() {
    fixture_->ShowActive();
    form().PageControl1->SetActivePage(form().TabSheet2);
    // With kilometres on the left and the second list left at metres, 5 gives 5000 and 51 gives
    // 51000 below.
    FormFixture::Pick(form().Length_Box1, 4);  // км.
    form().Length_is->setFocus();
    Listen();
    QTest::keyClicks(form().Length_is, "5");
    QTRY_COMPARE(told, QStringList{U("5000 м.")});
    // A digit that leaves the result as it was; then one that changes it.
    QTest::keyClick(form().Length_is, Qt::Key_Home);
    // The field now holds "05", still five kilometres, so the result stays 5000 and must not be
    // told again. The "1" typed at the end makes it "051", or 51 kilometres. The exact two-entry
    // list below proves that the zero added nothing.
    QTest::keyClicks(form().Length_is, "0");
    QTest::keyClick(form().Length_is, Qt::Key_End);
    QTest::keyClicks(form().Length_is, "1");
    QTRY_COMPARE(told, (QStringList{U("5000 м."), U("51000 м.")}));
    // An emptied result says nothing.
    form().Length_is->clear();
    // Gives a message that was merely delayed the chance to arrive; without this the unchanged
    // count would prove little.
    QCoreApplication::processEvents();
    QCOMPARE(told.size(), 2);
  }

  void NothingIsToldWithABox() {
    // 12° 9', then 99 minutes: the box, the minutes set to 0, and that pass's new result.
    fixture_->ShowActive();
    form().Edit_d->setFocus();
    Listen();
    QTest::keyClicks(form().Edit_d, "12");
    // Two digits typed in a row must yield one message. If "1" and "2" were each told, the exact
    // counts further down would be one too high.
    QTRY_COMPARE(told.size(), 1);
    form().Edit_m->setFocus();
    QTest::keyClicks(form().Edit_m, "9");
    QTRY_COMPARE(told.size(), 2);
    const QString before = form().Edit_rad_res->text();
    QTest::keyClicks(form().Edit_m, "9");
    QCOMPARE(fixture_->Boxes().Boxes().size(), std::size_t{1});
    QCOMPARE(form().Edit_m->text(), QString("0"));
    // Shows that the pass really produced a new result, since the minutes went from 9 to 0.
    // Silence afterwards therefore means the news was held back because of the box, not that there
    // was none.
    QVERIFY(form().Edit_rad_res->text() != before);
    QCoreApplication::processEvents();
    QCOMPARE(told.size(), 2);
    // The next keystroke is heard again.
    QTest::keyClicks(form().Edit_m, "1");
    QTRY_COMPARE(told.size(), 3);
    QCOMPARE(told.last(), form().Edit_rad_res->text());
  }

  void NothingIsToldWhileTheWindowIsInactiveOrTheResultHidden() {
    // The window never shown: the user did not type this.
    Listen();
    form().Length_is->setText("5");
    QCoreApplication::processEvents();
    QVERIFY(told.isEmpty());
    // The rounding changes the results of hidden pages too; only the showing one is told.
    fixture_->ShowActive();
    form().PageControl1->SetActivePage(form().TabSheet9);
    SetQuietly(form().Square_is, "2");
    form().Okrugl_do->setFocus();
    // Lets news of the page switch and the focus move go by before recording begins, so that only
    // the rounding can fill the list.
    QCoreApplication::processEvents();
    Listen();
    SetRounding(form(), 2);
    // Waits for the first message only; the comparison after it then requires that this is the
    // sole one and that it comes from the area page, with the unit of its second list.
    QTRY_VERIFY(!told.isEmpty());
    QCOMPARE(told, QStringList{form().Square_res->text() + ' ' + form().SquareBox2->currentText()});
  }

  void APageSwitchedBesideThePagesIsTold_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("exit button") << "BitBtn1" << QStringList{U("Длина")};
    QTest::newRow("spin edit") << "Okrugl_do" << QStringList{U("Длина")};
    QTest::newRow("tab strip: the tab is focused instead") << "PageControl1_tabs" << QStringList{};
  }
  void APageSwitchedBesideThePagesIsTold() {
    QFETCH(QString, focus);
    QFETCH(QStringList, expected);
    fixture_->ShowActive();
    form().findChild<QWidget*>(focus)->setFocus();
    QCoreApplication::processEvents();
    Listen();
    // The key goes to whichever widget really holds the focus, because the row's widget may pass
    // the focus on or be unable to take it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(form().PageControl1->ActivePage(), form().TabSheet2);
    // There is no waiting here: the page's name must have been told by the time the key click
    // returns.
    QCOMPARE(told, expected);
    if (expected.isEmpty()) return;
    // And the page in words where its caption reads badly.
    form().PageControl1->SetActivePage(form().TabSheet5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(told.last(), U("Римские цифры"));
  }

  void TheButtonsTellTheirKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::newRow("exit") << "BitBtn1"
                          << "Esc";
    QTest::newRow("stopwatch") << "Button2"
                               << "F2";
    QTest::newRow("help") << "SpeedButtonHelp"
                          << "F1";
    QTest::newRow("colour") << "SpeedButtonColor"
                            << "F3";
    QTest::newRow("rounding: none") << "BitBtn2"
                                    << "";
  }
  void TheButtonsTellTheirKeys() {
    QFETCH(QString, button);
    QFETCH(QString, key);
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(form().findChild<QWidget*>(button));
    QAccessibleActionInterface* action = iface->actionInterface();
    QVERIFY(action);
    // value(0) gives an empty string when there are no actions, so a button without any fails the
    // next check instead of reading past the list.
    const QString first = action->actionNames().value(0);
    QVERIFY(first == QAccessibleActionInterface::pressAction() ||
            first == QAccessibleActionInterface::toggleAction());
    // No binding gives an empty list, which joins to the empty string expected for the rounding
    // button.
    QCOMPARE(action->keyBindingsForAction(first).join(';'), key);
  }

  void F3OpensTheColourDialogFromAnyPage() {
    int runs = 0;
    // Stands in for the real dialog: it counts the calls and answers at once with a chosen green,
    // so nothing modal opens and the test can check that the answer becomes the form's colour.
    fixture_->Seams().runColorDialog = [&runs](const QColor&, QWidget*) {
      ++runs;
      return std::optional<QColor>(QColor(0, 128, 0));
    };
    fixture_->ShowActive();
    form().PageControl1->SetActivePage(form().TabSheet2);
    form().Length_is->setFocus();
    QTest::keyClick(form().Length_is, Qt::Key_F3);
    QCOMPARE(runs, 1);
    QCOMPARE(form().Color(), QColor(0, 128, 0));
    // The button itself still never takes the focus.
    QCOMPARE(form().SpeedButtonColor->focusPolicy(), Qt::NoFocus);
  }

  void TheIdleStopwatchIsNotWritten() {
    // With the timer stopped, the only ticks are those the test sends after moving its own clock,
    // so the outcome doesn't depend on how fast the test runs.
    form().Timer1->stop();
    QSignalSpy written(form().Timer, &QLineEdit::textChanged);
    form().Timer->setSelection(2, 3);  // a new text would move them
    for (int i = 0; i < 3; ++i) {
      fixture_->Clock().Advance(1000);
      // The signal is raised by name through the meta-object; the check fails if there is no such
      // method to invoke.
      QVERIFY(QMetaObject::invokeMethod(form().Timer1, "timeout"));
    }
    QCOMPARE(form().Timer->text(), QString("0:00:00"));
    QCOMPARE(written.count(), 0);
    // The signal count alone isn't enough, because writing an equal text emits no textChanged. It
    // would still drop the selection, so the surviving "00:" (positions 2 to 4) shows that the
    // field wasn't written at all.
    QCOMPARE(form().Timer->selectedText(), QString("00:"));
  }

  void ATickKeepsTheCaretAndTheSelection_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");  // negative: selected leftwards, the caret at the start
    QTest::newRow("caret only") << 3 << 0;
    QTest::newRow("selected rightwards") << 3 << 5;
    // Covers the same characters 3..8 as the row above, but the caret stands at 3 instead of 8.
    // Restoring only the range would lose that direction.
    QTest::newRow("selected leftwards") << 8 << -5;
  }
  void ATickKeepsTheCaretAndTheSelection() {
    QFETCH(int, start);
    QFETCH(int, length);
    form().Timer1->stop();
    QLineEdit* clock = form().EditTr_time;
    const QString before = clock->text();
    if (length == 0)
      clock->setCursorPosition(start);
    else
      clock->setSelection(start, length);
    const int caret = clock->cursorPosition();
    const QString selected = clock->selectedText();
    fixture_->Clock().Advance(1000);
    QVERIFY(QMetaObject::invokeMethod(form().Timer1, "timeout"));
    // Without a real change of text the checks below would pass trivially.
    QVERIFY(clock->text() != before);
    QCOMPARE(clock->cursorPosition(), caret);
    // Lengths are compared rather than texts, since the selected digits may themselves have
    // changed with the tick.
    QCOMPARE(clock->selectedText().size(), selected.size());
    // Qt reports -1 when nothing is selected. For the leftward row the start is min(8, 8 - 5) = 3,
    // the same as for the rightward one.
    QCOMPARE(clock->selectionStart(), length == 0 ? -1 : std::min(start, start + length));
  }

  void NamesAndRoles() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form());
    QCOMPARE(window->role(), QAccessible::Window);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(form().TabSheet8);
    QCOMPARE(page->role(), QAccessible::Pane);
    QCOMPARE(page->text(QAccessible::Name), U("Римские цифры"));
    QCOMPARE(QAccessible::queryAccessibleInterface(form().TabSheet2)->text(QAccessible::Name),
             U("Длина"));
    // The stack holding the pages is a plain filler, with every page in it.
    QAccessibleInterface* stack = page->parent();
    QVERIFY(qobject_cast<QStackedWidget*>(stack->object()));
    QCOMPARE(stack->role(), QAccessible::Client);
    QCOMPARE(stack->childCount(), 9);
    // A list is named by its name, whatever it shows; its text part is one of its children.
    FormFixture::Pick(form().Length_Box1, 4);
    // Picking a unit first makes the shown text differ from the name, so the name and the value
    // can't be mistaken for each other.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form().Length_Box1);
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name), U("Длина: единица значения"));
    QCOMPARE(list->text(QAccessible::Value), U("км."));
    QAccessibleInterface* part =
        QAccessible::queryAccessibleInterface(form().Length_Box1->lineEdit());
    QCOMPARE(list->indexOfChild(part), 1);
    QCOMPARE(part->parent(), list);
    QVERIFY(list->child(0) != nullptr);
    // Its press action opens the drop-down, as Qt's does.
    fixture_->ShowActive();
    list->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(form().Length_Box1->view()->isVisible());
    form().Length_Box1->hidePopup();
  }

  void TheHelpTextsAreReadLineByLine() {
    auto dialog = std::make_unique<TWhats_new>(&form());
    TWhats_new* help = dialog.get();
    // Must come before the dialog's members are used: the page control, text and labels below are
    // read straight away without null checks.
    help->EnsureBuilt();
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->PageControl1->SetActivePage(help->TabSheet2);
    QPlainTextEdit* text = help->RichEdit1;
    text->setFocus();
    // Read-only text can be walked and selected from the keyboard only with this flag; the key
    // clicks below depend on it.
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    const int line = text->textCursor().blockNumber();
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(text->textCursor().blockNumber() > line);
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(text->textCursor().hasSelection());
    QVERIFY(text->isReadOnly());
    // The labels of the first page are in the dialog's description.
    const QString description =
        QAccessible::queryAccessibleInterface(help)->text(QAccessible::Description);
    for (const QLabel* label : {help->Label1, help->Label6, help->Label8})
      QVERIFY2(description.contains(label->text()), qPrintable(description));
    help->hide();
  }
  void AResultIsToldWithItsUnit_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("unit");  // the controls beside the result, "|" between
    QTest::newRow("length: the second list") << "TabSheet2"
                                             << "Length_is"
                                             << "5"
                                             << "Length_res"
                                             << "Length_Box2";
    // Three controls make up one unit: the distance list, the label between and the time list.
    // Their texts are joined without spaces.
    QTest::newRow("speed: distance / time") << "TabSheet4"
                                            << "Speed_is"
                                            << "10"
                                            << "Speed_res"
                                            << "SpeedBox2_1|Lab4|SpeedBox2_2";
    QTest::newRow("roman: its label") << "TabSheet8"
                                      << "Edit_arab"
                                      << "12"
                                      << "Edit_rim"
                                      << "Label6";
    QTest::newRow("radians: none shows") << "TabSheet1"
                                         << "Edit_d"
                                         << "13"
                                         << "Edit_rad_res"
                                         << "";
  }
  void AResultIsToldWithItsUnit() {
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, unit);
    fixture_->ShowActive();
    form().PageControl1->SetActivePage(form().findChild<QWidget*>(page));
    auto* input = form().findChild<QLineEdit*>(field);
    input->setFocus();
    Listen();
    QTest::keyClicks(input, typed);
    QTRY_COMPARE(told.size(), 1);
    QString units;
    // Skipping empty parts makes the empty unit of the radians row a list of no names, so units
    // stays empty and the bare result is expected.
    for (const QString& name : unit.split('|', Qt::SkipEmptyParts)) {
      QWidget* w = form().findChild<QWidget*>(name);
      auto* list = qobject_cast<QComboBox*>(w);
      // A name in the table must be a combo box or a label; anything else would leave a null label
      // to be dereferenced.
      units += list ? list->currentText() : qobject_cast<QLabel*>(w)->text();
    }
    const QString shown = form().findChild<QLineEdit*>(result)->text();
    QCOMPARE(told.first(), units.isEmpty() ? shown : shown + ' ' + units);
    // Told from the window's status line, which the reader speaks without a role word.
    QAccessibleInterface* note =
        QAccessible::queryAccessibleInterface(form().findChild<TAnnouncement*>());
    QCOMPARE(note->role(), QAccessible::Notification);
    QCOMPARE(note->parent()->role(), QAccessible::StatusBar);
    QCOMPARE(note->parent()->parent()->object(), &form());
  }

  void StartUpNamesThePageThatShows() {
    Listen();
    // The page is set before the window is shown, and that switch must not add a message of its
    // own: the list checked below has just the start-up one.
    form().PageControl1->SetActivePage(form().TabSheet7);
    fixture_->ShowActive();
    QTRY_COMPARE(told, QStringList{U("Страница: День")});
    // The focus stays where start-up puts it.
    QCOMPARE(QApplication::focusWidget(), form().BitBtn1);
    // Once: the window active again is not news.
    QWidget other;
    // Another window has to take the activation away first, otherwise showing the form again would
    // not make it active anew and the test would prove nothing.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    fixture_->ShowActive();
    QCoreApplication::processEvents();
    QCOMPARE(told.size(), 1);
  }

  void TheStopwatchSaysItStarted() {
    fixture_->ShowActive();
    form().Length_is->setFocus();
    Listen();
    QTest::keyClick(form().Length_is, Qt::Key_F2);
    QCOMPARE(form().StopwatchRunning, 1);
    QCOMPARE(told, QStringList{U("Секундомер запущен")});
    form().PageControl1->SetActivePage(form().TabSheet7);
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    // The key is sent to a field on a page that no longer shows, and the stopwatch still restarts.
    // Since it was already running, the button and the key each give the "started again" wording,
    // without a wait.
    QTest::keyClick(form().Length_is, Qt::Key_F2);
    QCOMPARE(told, (QStringList{U("Секундомер запущен"), U("Секундомер запущен заново"),
                                U("Секундомер запущен заново")}));
  }

  void TheRomanLabelsBelongToTheirFields_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::newRow("араб. =") << "Label4"
                             << "Edit_arab";
    QTest::newRow("рим.") << "Label6"
                          << "Edit_rim";
    QTest::newRow("рим. (до 10000) =") << "Label7"
                                       << "Edit_rim_is";
    QTest::newRow("араб.") << "Label8"
                           << "Edit_arab_res";
  }
  void TheRomanLabelsBelongToTheirFields() {
    QFETCH(QString, label);
    QFETCH(QString, field);
    auto* shown = form().TabSheet8->findChild<QLabel*>(label);
    auto* edit = form().findChild<QLineEdit*>(field);
    QAccessibleInterface* fieldIface = QAccessible::queryAccessibleInterface(edit);
    const auto labels = fieldIface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), shown);
    // A reader says the label for the field's name: it is the field's name in words.
    QCOMPARE(labels.first().first->text(QAccessible::Name), edit->accessibleName());
    // Two empty names would satisfy the comparison above, so emptiness is ruled out separately.
    QVERIFY(!edit->accessibleName().isEmpty());
  }

  void TheAboutTextIsReadWithoutDoubledStops() {
    auto dialog = std::make_unique<TWhats_new>(&form());
    dialog->EnsureBuilt();
    const QString description =
        QAccessible::queryAccessibleInterface(dialog.get())->text(QAccessible::Description);
    // The whole string is compared, so every joint between the pieces counts: "2002г." is followed
    // by one stop, not two, and the last piece ends without one.
    QCOMPARE(description,
             U("Tarvola v1.01. 13142 комбинаций. Разработчики Tarvola. Сборка: февраль 2002г. "
               "Исходный код и описание: файл README.md в исходных текстах проекта. "
               "Вопросы и замечания — в трекере задач проекта"));
  }

  void TheColourGridsAreListsOfTheirColours() {
    QColorDialog dialog(Qt::black);
    // Qt's own dialog is needed here, because a platform one has no child widgets in which to find
    // the grids.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    WatchColorGrids(dialog);
    QList<QWidget*> grids;
    for (QWidget* w : dialog.findChildren<QWidget*>())
      if (IsColorGrid(w)) grids << w;
    QCOMPARE(grids.size(), 2);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* basic = grids[0];
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(basic);
    QCOMPARE(list->role(), QAccessible::List);
    QVERIFY(!list->text(QAccessible::Name).isEmpty());  // its label's
    QCOMPARE(list->childCount(), 48);
    QCOMPARE(QAccessible::queryAccessibleInterface(grids[1])->childCount(), 16);
    // Each cell's name is the colour drawn there and its place.
    const QImage drawn = basic->grab().toImage();
    for (int i = 0; i < 48; ++i) {
      QAccessibleInterface* cell = list->child(i);
      // An accessible rectangle is in screen coordinates, while the grabbed picture starts at the
      // grid's own corner, so the centre is mapped back before the pixel is read.
      const QPoint centre = basic->mapFromGlobal(cell->rect().center());
      // Cells are numbered along rows of eight and both places count from 1: cell 9 is row 9 / 8 +
      // 1 = 2, column 9 % 8 + 1 = 2.
      const QString expected = QString::fromUtf8("%1, строка %2, столбец %3")
                                   .arg(drawn.pixelColor(centre).name())
                                   .arg(i / 8 + 1)
                                   .arg(i % 8 + 1);
      QCOMPARE(cell->text(QAccessible::Name), expected);
      QCOMPARE(cell->state().selected, i == 0);  // black, preselected
      QCOMPARE(list->indexOfChild(cell), i);
    }
    // The arrows move the cursor, which is the focused cell; Space chooses it.
    fixture_->Seams().accessibilityEvents = RecordNews;
    basic->setFocus();
    QTRY_VERIFY(list->focusChild() == list->child(0));
    // Forgets the news caused by giving the grid the focus, so the list starts with the first
    // arrow key.
    news.clear();
    QTest::keyClick(basic, Qt::Key_Right);
    QTest::keyClick(basic, Qt::Key_Down);
    // Right goes from cell 0 to 1 and Down adds a row of eight, giving 9. Moving the cursor
    // doesn't choose: cell 0 stays selected until Space is pressed.
    QCOMPARE(list->focusChild(), list->child(9));
    QVERIFY(list->child(9)->state().focused);
    QVERIFY(!list->child(9)->state().selected);
    QTest::keyClick(basic, Qt::Key_Space);
    QVERIFY(list->child(9)->state().selected);
    QVERIFY(!list->child(0)->state().selected);
    // This local list hides the file-wide told, which this test doesn't use. It keeps only news
    // about single cells of the basic grid, leaving out other objects and events about the grid as
    // a whole.
    QList<std::pair<QAccessible::Event, int>> told;
    for (const News& n : news)
      if (n.object == basic && n.child >= 0) told << std::pair{n.type, n.child};
    // The order is part of the check: one focus event per arrow key, then for Space the cell that
    // lost the selection, the cell that gained it, and last the selection itself.
    QCOMPARE(told, (QList<std::pair<QAccessible::Event, int>>{{QAccessible::Focus, 1},
                                                              {QAccessible::Focus, 9},
                                                              {QAccessible::StateChanged, 0},
                                                              {QAccessible::StateChanged, 9},
                                                              {QAccessible::Selection, 9}}));
  }
};

// Supplies main() with an application object for the widgets. The class with Q_OBJECT is defined
// in this source file, so the generated moc code has to be included after it.
QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
