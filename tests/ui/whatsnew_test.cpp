// The help dialog: its window, its pages and their texts line by line, the about page, and
// the ways it closes and reopens.

#include "ui/dialogs/whatsnew.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "form_fixture.h"
#include "form_test.h"
#include "ui/appearance/fonts.h"
#include "ui/widgets/pagecontrol.h"

using namespace tarvola;
using namespace tarvola::testing;

// Drives the help dialog against a real main window and checks its controls, its texts, its
// geometry and the ways it closes. Qt Test calls init() and cleanup() around each test function
// and each data row, so pages, scroll positions and built controls never carry over from one to
// the next. Tests that look at controls alone go through built(), which needs no showing. Tests of
// focus, closing and reopening go through RunModal(), whose callback works inside the dialog's
// nested loop and leaves what it saw in local variables for checks after the loop ends. Expected
// positions and sizes are design pixels passed through Scaled().
class WhatsNewTest : public FormTest {
  Q_OBJECT
 private:
  std::unique_ptr<TWhats_new> dialog_;
  TWhats_new& dialog() { return *dialog_; }
  // The dialog with its controls, as its first showing builds them.
  TWhats_new& built() {
    // Until this has run the control pointers are null, so a test that has not shown the dialog
    // calls built() first and may use dialog() after that. Calling it again keeps the existing
    // controls.
    dialog_->EnsureBuilt();
    return *dialog_;
  }

  // Each measure is rounded on its own, halves upwards: at a scale of 1.5 a design height of 377
  // gives 565.5, hence 566. Sums of scaled parts can therefore differ by a pixel from the scaled
  // sum.
  int Scaled(int design) { return qRound(design * dialog().LayoutScale()); }

  // Runs the dialog modally; `whileShown` acts on it from inside the nested loop and must
  // close it. A dialog still open after that is closed by OK, and the run reports failure.
  bool RunModal(const std::function<void()>& whileShown) {
    bool stillOpen = false;
    // Queued before exec() because exec() blocks: the zero timer fires once the nested loop runs.
    // The locals captured by reference outlive the callback, since this function returns only
    // after that loop has ended.
    QTimer::singleShot(0, &dialog(), [&] {
      QVERIFY(QTest::qWaitForWindowExposed(&dialog()));
      whileShown();
      // Lets events the callback has posted take effect before visibility decides whether the
      // dialog was closed.
      QApplication::processEvents();
      if (dialog().isVisible()) {
        stillOpen = true;
        dialog().BitBtn1Click(nullptr);
      }
    });
    dialog().exec();
    return !stillOpen;
  }

 private slots:
  void init() {
    // The main window comes first because the dialog takes it as its parent.
    fixture_ = std::make_unique<FormFixture>();
    dialog_ = std::make_unique<TWhats_new>(&fixture_->Form());
  }
  void cleanup() {
    // The dialog goes before the window. A Qt parent deletes its children, so destroying the
    // window first would delete the dialog and leave dialog_ to delete it a second time.
    dialog_.reset();
    fixture_.reset();
  }

  void OneGlobalInstanceOwnedByTheWindow() {
    QCOMPARE(Whats_new, dialog_.get());
    QCOMPARE(dialog().objectName(), QString("Whats_new"));
    QCOMPARE(dialog().parentWidget(), static_cast<QWidget*>(&fixture_->Form()));
    QVERIFY(dialog().isHidden());
    // Destroying the dialog must also clear the global pointer. cleanup() then resets an already
    // empty dialog_, which does nothing.
    dialog_.reset();
    QCOMPARE(Whats_new, nullptr);
  }

  void ControlsComeWithTheFirstShowingAndStay() {
    // Made at start-up, the dialog holds no controls yet: they cost start-up time.
    QVERIFY(dialog().findChildren<QWidget*>().isEmpty());
    QVERIFY(!dialog().BitBtn1 && !dialog().PageControl1 && !dialog().RichEdit1 && !dialog().Label1);
    QList<QWidget*> first;
    bool allShown = false;
    QVERIFY(RunModal([&] {
      first = dialog().findChildren<QWidget*>();
      // Read inside the loop, since isVisible() is false for a control whose window is hidden
      // again. RichEdit1 is tested only for existence: it sits on the second page, while the
      // dialog opens on the first.
      allShown = dialog().RichEdit1 && dialog().Label1->isVisible() &&
                 dialog().Image1->isVisible() && dialog().BitBtn1->isVisible();
      QTest::mouseClick(dialog().BitBtn1, Qt::LeftButton);
    }));
    QVERIFY(allShown);
    // The search covers all descendants, so this shows that a page not yet turned to is built with
    // the first showing as well.
    QVERIFY(first.contains(dialog().RichEdit2));
    // Later showings and builds keep the same controls.
    dialog().EnsureBuilt();
    QList<QWidget*> second;
    QVERIFY(RunModal([&] {
      second = dialog().findChildren<QWidget*>();
      QTest::mouseClick(dialog().BitBtn1, Qt::LeftButton);
    }));
    // Compares the pointers in order, so a control added, dropped or moved within its parent's
    // list fails too.
    QCOMPARE(second, first);
  }

  void WindowHasACaptionAndNoTitleBarButtons() {
    QCOMPARE(dialog().windowTitle(), QString::fromUtf8("Справка"));
    const Qt::WindowFlags flags = dialog().windowFlags();
    // With this hint Qt does not add its default title bar hints, so the absent button flags below
    // really mean that no buttons are asked for.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
      QVERIFY(!flags.testFlag(button));
  }

  void ShowsCentredOnTheDesktopAtItsDesignedSize() {
    QRect frame;
    QVERIFY(RunModal([&] {
      frame = dialog().frameGeometry();
      QTest::mouseClick(dialog().BitBtn1, Qt::LeftButton);
    }));
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(frame.size(), QSize(Scaled(569), Scaled(377)));
    // Centred on the whole screen, not on the area left free by panels, with halves dropped: at
    // scale 1 on a 1024 by 768 screen the corner is (227, 195), from 455 / 2 and 391 / 2.
    QCOMPARE(frame.topLeft(), QPoint(desktop.left() + (desktop.width() - frame.width()) / 2,
                                     desktop.top() + (desktop.height() - frame.height()) / 2));
    // The page control spans the client area's width along its top.
    QCOMPARE(dialog().PageControl1->geometry(), QRect(0, 0, dialog().width(), Scaled(296)));
    QCOMPARE(dialog().BitBtn1->geometry(),
             QRect(Scaled(227), Scaled(310), Scaled(106), Scaled(31)));
  }

  void PagesAndTheirCaptions() {
    TPageControl* pages = built().PageControl1;
    // A wrong count ends the test here, before the loop asks for a page that does not exist.
    QCOMPARE(pages->PageCount(), 3);
    const QStringList names{"TabSheet1", "TabSheet2", "TabSheet3"};
    const QStringList captions{QString::fromUtf8("О Программе..."),
                               QString::fromUtf8("Что нового?"), QString::fromUtf8("Примечания")};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(pages->Page(i)->objectName(), names[i]);
      QCOMPARE(pages->Page(i)->Caption(), captions[i]);
    }
    QCOMPARE(pages->ActivePage(), dialog().TabSheet1);
    QCOMPARE(dialog().RichEdit1->parentWidget(), static_cast<QWidget*>(dialog().TabSheet2));
    QCOMPARE(dialog().RichEdit2->parentWidget(), static_cast<QWidget*>(dialog().TabSheet3));
  }

  void TextsLineByLine_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("lines");
    // split() keeps empty parts, so the blank line is an entry of its own and this text counts
    // eight lines. Leading and doubled spaces are part of the expected text.
    QTest::newRow("what is new")
        << "RichEdit1"
        << QString::fromUtf8(
               "v 1.00\n"
               " оригинальная версия\n"
               "\n"
               "v1.01\n"
               "  * добавлена мера площади\n"
               "  * перевод цифр из римской системы счисления в  арабскую и обратно\n"
               "  * секундомер\n"
               "  * немного изменен интерфейс")
               .split('\n');
    QTest::newRow("notes") << "RichEdit2"
                           << QString::fromUtf8(
                                  "При вводе чисел с плавающей точкой используется не точка, а\n"
                                  "запятая (например надо вводить не 34.89 а 34,89).\n"
                                  "\n"
                                  "Примеры:\n"
                                  "(что вводить - результат)\n"
                                  "1\u00B023'12\\\""
                                  "               = 0,0242018989602963\n"
                                  "1 дюйм               = 2,54см.\n"
                                  "1 гран                 =6,48E-5=0,0000648 кг.\n"
                                  "1,78 фута          =0,762857142857143 аршина")
                                  .split('\n');
  }
  void TextsLineByLine() {
    QFETCH(QString, field);
    QFETCH(QStringList, lines);
    auto* text = built().findChild<QPlainTextEdit*>(field);
    QVERIFY(text);
    // The counts are compared first, so that shown.at(i) below stays within range.
    QCOMPARE(text->document()->blockCount(), lines.size());
    const QStringList shown = text->toPlainText().split('\n');
    for (int i = 0; i < lines.size(); ++i) QCOMPARE(shown.at(i), lines.at(i));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(text->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    // In the page's colour: the field's own background lets the page show.
    QCOMPARE(text->palette().color(QPalette::Base).alpha(), 0);
  }

  void NotesCountTheirSpaces() {
    // The example lines line up by their runs of spaces: 15, 15, 17 and 10.
    const QStringList lines = built().RichEdit2->toPlainText().split('\n');
    QVERIFY(lines.at(5).contains(QString(15, ' ') + "= 0,"));
    // The check above would also match a longer run, as 16 spaces contain 15, so this one sets the
    // upper limit.
    QVERIFY(!lines.at(5).contains(QString(16, ' ')));
    QVERIFY(lines.at(5).startsWith(QString::fromUtf8("1°23'12\\\"")));
    // Here the word before the run and the sign after it fix both ends, so one check proves the
    // exact count.
    QVERIFY(lines.at(6).contains(QString::fromUtf8("дюйм") + QString(15, ' ') + "="));
    QVERIFY(lines.at(7).contains(QString::fromUtf8("гран") + QString(17, ' ') + "="));
    QVERIFY(lines.at(8).contains(QString::fromUtf8("фута") + QString(10, ' ') + "="));
  }

  void AboutPage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("at");  // design pixels
    QTest::newRow("Label1") << "Label1"
                            << "Tarvola v1.01" << QPoint(145, 20);
    QTest::newRow("Label6") << "Label6" << QString::fromUtf8("13142 комбинаций") << QPoint(145, 50);
    QTest::newRow("Label2") << "Label2" << QString::fromUtf8("Разработчики Tarvola")
                            << QPoint(145, 75);
    QTest::newRow("Label8") << "Label8" << QString::fromUtf8("Сборка: февраль 2002г.")
                            << QPoint(145, 95);
    QTest::newRow("Label7") << "Label7" << QString::fromUtf8("Исходный код и описание:")
                            << QPoint(25, 145);
    QTest::newRow("Label3") << "Label3"
                            << QString::fromUtf8("файл README.md в исходных текстах проекта")
                            << QPoint(25, 165);
    QTest::newRow("Label4") << "Label4" << QString::fromUtf8("Вопросы и замечания —")
                            << QPoint(25, 195);
    QTest::newRow("Label5") << "Label5" << QString::fromUtf8("в трекере задач проекта")
                            << QPoint(25, 215);
  }
  void AboutPage() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QPoint, at);
    // Searched under the first page rather than the whole dialog, which also proves that the label
    // belongs to that page.
    auto* label = built().TabSheet1->findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // The coordinates are scaled separately: at 1.5 the design point (145, 75) becomes (218, 113),
    // from 217.5 and 112.5.
    QCOMPARE(label->pos(), QPoint(Scaled(at.x()), Scaled(at.y())));
    QVERIFY(label->width() >= label->sizeHint().width());  // never clipped
  }

  void AboutPageFontsAndPicture() {
    const QFont title = built().Label1->font();
    QCOMPARE(title.family(), InstalledFamily("Arial"));
    QCOMPARE(title.pixelSize(), Scaled(20));
    QVERIFY(title.italic());
    QCOMPARE(dialog().Label1->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QVERIFY(dialog().Label2->font().bold());
    QVERIFY(!dialog().Label6->font().bold());
    QCOMPARE(dialog().Image1->geometry(), QRect(Scaled(25), Scaled(20), Scaled(96), Scaled(91)));
    QCOMPARE(dialog().Image1->pixmap().size(), dialog().Image1->size());  // stretched to fill
  }

  void OkIsTheDefaultButtonWithTheFocus() {
    QCOMPARE(built().BitBtn1->text(), QString("OK"));
    QVERIFY(dialog().BitBtn1->isDefault());
    QVERIFY(!dialog().BitBtn1->icon().isNull());  // the check mark
    bool focused = false;
    QVERIFY(RunModal([&] {
      // Taken while the dialog is up, because closing it moves the focus away.
      focused = QApplication::focusWidget() == dialog().BitBtn1;
      QTest::mouseClick(dialog().BitBtn1, Qt::LeftButton);
    }));
    QVERIFY(focused);
    QVERIFY(dialog().isHidden());
  }

  void EnterClosesFromAnyControl_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("OK") << "BitBtn1";
    // Not an object name: the test turns this word into the page control's tab strip, while the
    // other rows are looked up by name.
    QTest::newRow("tabs") << "tabs";
    QTest::newRow("notes text") << "RichEdit2";
  }
  void EnterClosesFromAnyControl() {
    QFETCH(QString, focus);
    // The callback does nothing else to close the dialog, so RunModal() returning true is itself
    // the proof that Enter closed it.
    QVERIFY(RunModal([&] {
      // The notes field must be on the visible page before it can take the focus. The other rows
      // use the same page.
      dialog().PageControl1->SetActivePage(dialog().TabSheet3);
      QWidget* target =
          focus == "tabs" ? dialog().PageControl1->TabStrip() : dialog().findChild<QWidget*>(focus);
      target->setFocus();
      QTest::keyClick(target, Qt::Key_Return);
    }));
  }

  void EscLeavesItOpen() {
    bool openAfter = false;
    // The result is not needed: openAfter records what Esc did, and the click afterwards ends the
    // loop.
    RunModal([&] {
      QTest::keyClick(dialog().BitBtn1, Qt::Key_Escape);
      QApplication::processEvents();
      openAfter = dialog().isVisible();
      QTest::mouseClick(dialog().BitBtn1, Qt::LeftButton);
    });
    QVERIFY(openAfter);
    QVERIFY(dialog().isHidden());
    // Esc did not reach the main window either: it is still there.
    QVERIFY(MainForm);
  }

  // A window manager that draws a close button anyway: its close request (the button,
  // Alt+F4) acts as OK, and the next showing is the same dialog on the same page.
  void CloseRequestActsAsOk() {
    QVERIFY(RunModal([&] {
      // A page other than the first, so that a kept page can be told from a return to the opening
      // one.
      dialog().PageControl1->SetActivePage(dialog().TabSheet2);
      // As the platform delivers it: a close event to the dialog's native window.
      QCloseEvent request;
      QApplication::sendEvent(dialog().windowHandle(), &request);
      QApplication::processEvents();
    }));
    QVERIFY(dialog().isHidden());
    QCOMPARE(Whats_new, dialog_.get());
    QVERIFY(RunModal([&] {
      // A failed comparison leaves just this callback, with the dialog still open. RunModal() then
      // closes it through OK and returns false.
      QCOMPARE(dialog().PageControl1->ActivePage(), dialog().TabSheet2);
      dialog().BitBtn1Click(nullptr);
    }));
  }

  void ReopensOnTheLastPageWithItsScrollPosition() {
    // A larger face than the field can hold, so that the notes scroll.
    QFont big = built().RichEdit2->font();
    // Nine lines at 60 pixels need about 540, against a page control 296 high at scale 1.
    big.setPixelSize(60);
    dialog().RichEdit2->setFont(big);
    int range = 0;
    QVERIFY(RunModal([&] {
      QCOMPARE(dialog().PageControl1->ActivePage(), dialog().TabSheet1);  // the first time
      dialog().PageControl1->SetActivePage(dialog().TabSheet3);
      // Lets the newly shown page lay out its text, so that the scroll range read next is up to
      // date.
      QApplication::processEvents();
      range = dialog().RichEdit2->verticalScrollBar()->maximum();
      dialog().RichEdit2->verticalScrollBar()->setValue(2);
      QTest::mouseClick(dialog().BitBtn1, Qt::LeftButton);
    }));
    // setValue() clamps to the maximum, so with a shorter range the position 2 would never have
    // been set and the last comparison would prove nothing. QPlainTextEdit scrolls by lines, so 2
    // puts the third line at the top.
    QVERIFY(range >= 2);
    TTabSheet* page = nullptr;
    int scrolled = -1;
    QVERIFY(RunModal([&] {
      page = dialog().PageControl1->ActivePage();
      scrolled = dialog().RichEdit2->verticalScrollBar()->value();
      QTest::keyClick(dialog().BitBtn1, Qt::Key_Return);
    }));
    QCOMPARE(page, dialog().TabSheet3);
    QCOMPARE(scrolled, 2);
  }
};

// The class is declared in a .cpp file, so its moc output has to be included after it. Without
// that the test slots are not found and the program does not link.
QTEST_MAIN(WhatsNewTest)
#include "whatsnew_test.moc"
