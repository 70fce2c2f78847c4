// The main window as a whole: its pages and their order, the controls beside the pages,
// the hidden shortcuts, the Tab sequence, docking and style, accessible names.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "form_fixture.h"
#include "form_test.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/spinedit.h"

using namespace tarvola;
using namespace tarvola::testing;

// Checks the window as the settings' defaults build it, then as a user drives it with mouse,
// keyboard and drags. Qt Test runs each private slot on a fresh window from the inherited init, so
// no slot depends on what another did. That init leaves the window hidden: a slot that needs
// focus, real geometry or visibility calls ShowActive first. A slot whose name ends in _data fills
// the table for the slot of the same name, which runs once per row and reads it with QFETCH.
// Closing only hides the window, so it can still be queried afterwards.
class MainFormTest : public FormTest {
  Q_OBJECT
 private slots:
  void WindowAtCreation() {
    // The global must point at this test's window, not at one that an earlier test destroyed.
    QCOMPARE(MainForm, &form());
    QCOMPARE(form().objectName(), QString("MainForm"));
    QCOMPARE(form().windowTitle(), QString::fromUtf8("Перевод величин"));
    QCOMPARE(form().Align(), int(alTop));
    QCOMPARE(form().FormStyle(), int(fsStayOnTop));
    QVERIFY(form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!form().isVisible());
    QCOMPARE(form().PageControl1->ActivePage(), form().TabSheet1);
    QVERIFY(form().Okrugl_do->isHidden());
    QCOMPARE(form().Okrugl_do->Value(), 15);
    QCOMPARE(form().RoundFormat, std::string());
    QCOMPARE(form().StopwatchRunning, std::uint8_t{0});
    QVERIFY(form().Timer1->isActive());
    QCOMPARE(form().Timer1->interval(), 1000);
  }

  // Names and captions pair up by index, so a page moved in one list must move in the other. The
  // object names don't follow the tab order: TabSheet9 is third, at index 2.
  void PagesInTabOrder() {
    const QStringList names{"TabSheet1", "TabSheet2", "TabSheet9", "TabSheet3", "TabSheet4",
                            "TabSheet5", "TabSheet7", "TabSheet8", "TabSheet6"};
    const QStringList captions =
        QString::fromUtf8("Гр.м.с <->рад|Длина|Площадь|Масса|Скорость|Пропорция|День|XVIII|Опции")
            .split('|');
    TPageControl* pages = form().PageControl1;
    QCOMPARE(pages->PageCount(), 9);
    for (int i = 0; i < 9; ++i) {
      QCOMPARE(pages->Page(i)->objectName(), names[i]);
      QCOMPARE(pages->Page(i)->Caption(), captions[i]);
    }
    // A click on the third tab shows the area page and runs nothing.
    fixture_->ShowActive();
    // TabRect answers in the page control's coordinates while mouseClick wants the tab strip's
    // own, hence the mapFrom. Without it the click misses as soon as the strip isn't at the
    // control's origin.
    QTest::mouseClick(pages->TabStrip(), Qt::LeftButton, {},
                      pages->TabStrip()->mapFrom(pages, pages->TabRect(2).center()));
    QCOMPARE(pages->ActivePage(), form().TabSheet9);
    QVERIFY(form().Square_is->isVisible());
    QVERIFY(fixture_->Boxes().Boxes().empty());
  }

  void OutsideControlsStandOnEveryPage() {
    fixture_->ShowActive();
    // Shown directly, without switching rounding on: childAt skips hidden widgets, so the hit test
    // below would fail for a hidden spin edit.
    form().Okrugl_do->show();
    QWidget* outside[] = {form().BitBtn1, form().BitBtn2, form().Okrugl_do};
    QRect places[3];
    for (int k = 0; k < 3; ++k) places[k] = outside[k]->geometry();
    for (int i = 0; i < form().PageControl1->PageCount(); ++i) {
      form().PageControl1->SetActivePageIndex(i);
      for (int k = 0; k < 3; ++k) {
        QCOMPARE(outside[k]->parentWidget(), static_cast<QWidget*>(&form()));
        QCOMPARE(outside[k]->geometry(), places[k]);
        // In front of the pages: what lies under the control's centre is the control.
        QWidget* hit = form().childAt(places[k].center());
        // The hit may be an inner part of a compound control, such as the spin edit's text field,
        // so a descendant counts as well.
        QVERIFY2(hit == outside[k] || outside[k]->isAncestorOf(hit),
                 qPrintable(QString("page %1, %2").arg(i).arg(outside[k]->objectName())));
      }
    }
  }

  void EscClosesFromAnyPageAndControl_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("length input") << "TabSheet2"
                                  << "Length_is";
    QTest::newRow("speed list") << "TabSheet4"
                                << "SpeedBox2_1";
    QTest::newRow("read-only result") << "TabSheet9"
                                      << "Square_res";
    QTest::newRow("exit button") << "TabSheet7"
                                 << "BitBtn1";
    QTest::newRow("tabs") << "TabSheet6"
                          << "PageControl1_tabs";
  }
  void EscClosesFromAnyPageAndControl() {
    QFETCH(QString, page);
    QFETCH(QString, control);
    fixture_->ShowActive();
    form().PageControl1->SetActivePage(form().findChild<QWidget*>(page));
    auto* target = form().findChild<QWidget*>(control);
    // The page has to be active before this: Qt gives no focus to a control on a hidden page.
    target->setFocus();
    // A compound control may hand the focus to an inner widget, so focus inside the target is
    // enough. The keys then go to the widget that really holds it.
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
    // Shift+Esc comes first and must leave the window open: the shortcut is Esc without modifiers.
    // The plain Esc after it then shows that the same focus does let the key through.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(form().isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!form().isVisible());
  }

  void HiddenMenuItems() {
    QCOMPARE(form().N21->shortcut(), QKeySequence(Qt::Key_Escape));
    QCOMPARE(form().timerstart1->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(form().N21->shortcutContext(), Qt::WindowShortcut);
    // An action's shortcut works only once the action is added to a widget. With the window
    // context it then fires from any control in the active window, which the Esc test relies on.
    QVERIFY(form().actions().contains(form().N21));
    QVERIFY(form().actions().contains(form().timerstart1));
    // The hidden menu is no widget, and no menu bar or menu shows anywhere in the window.
    QObject* menu = form().findChild<QObject*>("MainMenu1");
    QVERIFY(menu);
    QVERIFY(!menu->isWidgetType());
    QVERIFY(form().findChildren<QMenuBar*>().isEmpty());
    QVERIFY(form().findChildren<QMenu*>().isEmpty());
  }

  void ExitButtonCloses() {
    fixture_->ShowActive();
    QTest::mouseClick(form().BitBtn1, Qt::LeftButton);
    QVERIFY(!form().isVisible());
  }

  // The window's chain on the length page, from the exit button round to it again; the spin
  // edit takes its place after the exit button only while rounding is on, and Shift+Tab walks
  // the same chain backwards.
  void TabSequenceOfTheLengthPage_data() {
    QTest::addColumn<bool>("rounding");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visited");
    const QStringList off = {"PageControl1_tabs", "Length_is", "Length_Box1", "Length_res",
                             "Length_Box2",       "BitBtn2",   "BitBtn1"};
    QStringList on = off;
    on.prepend("Okrugl_do");
    // Only the stops before the last are reversed. With rounding on, the backward walk is BitBtn2,
    // Length_Box2, Length_res, Length_Box1, Length_is, PageControl1_tabs, Okrugl_do and finally
    // BitBtn1.
    const auto backwardsOf = [](QStringList forwards) {
      std::reverse(forwards.begin(), forwards.end() - 1);  // the walk still ends where it began
      return forwards;
    };
    QTest::newRow("rounding off, Tab") << false << false << off;
    QTest::newRow("rounding off, Shift+Tab") << false << true << backwardsOf(off);
    QTest::newRow("rounding on, Tab") << true << false << on;
    QTest::newRow("rounding on, Shift+Tab") << true << true << backwardsOf(on);
  }
  void TabSequenceOfTheLengthPage() {
    QFETCH(bool, rounding);
    QFETCH(bool, backwards);
    QFETCH(QStringList, visited);
    fixture_->ShowActive();
    if (rounding) form().BitBtn2->click();
    QCOMPARE(form().Okrugl_do->Visible(), rounding);
    form().PageControl1->SetActivePage(form().TabSheet2);
    // Focus is set after the page switch, so the walk starts from the exit button whatever the
    // switch did to the focus.
    form().BitBtn1->setFocus();
    QStringList walked;
    for (qsizetype i = 0; i < visited.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
      // If the focus sits in an unnamed inner widget, the climb through its parents finds the
      // named control that owns it. "?" marks a step where there is none, so the lists differ
      // instead of the test crashing here.
      QWidget* focus = QApplication::focusWidget();
      while (focus && focus->objectName().isEmpty()) focus = focus->parentWidget();
      walked << (focus ? focus->objectName() : QString("?"));
    }
    QCOMPARE(walked, visited);
  }

  void TabsWrapWhenNarrow() {
    TPageControl* pages = form().PageControl1;
    // Docking would impose the work area's width, so the window is freed before it gets widths of
    // its own.
    form().SetAlign(alNone);
    fixture_->ShowActive();
    form().SetBounds(0, 0, 1000, 120);
    QCOMPARE(pages->TabRowCount(), 1);
    form().SetBounds(0, 0, 260, 200);
    QVERIFY(pages->TabRowCount() > 1);
    for (int i = 0; i < pages->PageCount(); ++i) {
      // Each tab must lie wholly inside the control, and the inner loop compares each pair once,
      // since j starts past i.
      QVERIFY(pages->rect().contains(pages->TabRect(i)));
      for (int j = i + 1; j < pages->PageCount(); ++j)
        QVERIFY(!pages->TabRect(i).intersects(pages->TabRect(j)));
    }
    // The pages begin below the last row of tabs.
    int tabsBottom = 0;
    for (int i = 0; i < pages->PageCount(); ++i)
      tabsBottom = std::max(tabsBottom, pages->TabRect(i).bottom());
    // The page may overlap the tabs' lowest edge by a few pixels: with tabsBottom at 50, its top
    // must be at 48 or lower down.
    QVERIFY(form().TabSheet1->mapTo(pages, QPoint(0, 0)).y() > tabsBottom - 3);
  }

  void DockedAlongTheTopOfTheWorkArea() {
    fixture_->ShowActive();
    const QRect work = form().screen()->availableGeometry();
    QCOMPARE(form().BoundsRect(), QRect(work.left(), work.top(), work.width(), 129));
    form().SetAlign(alBottom);
    // QRect::bottom() is the last row inside the rectangle, so a height of 129 starts at bottom -
    // 128. In a work area of rows 0 to 1079 the window takes 951 to 1079.
    QCOMPARE(form().BoundsRect(), QRect(work.left(), work.bottom() - 128, work.width(), 129));
    // Freed, it stays where it was docked.
    form().SetAlign(alNone);
    // The top edge stays, so the window now grows 11 rows past the work area's bottom; a window
    // still docked there would have moved up.
    form().SetHeight(140);
    QCOMPARE(form().BoundsRect(), QRect(work.left(), work.bottom() - 128, work.width(), 140));
  }

  // A docked window dragged off its edge or shrunk by the user goes back once the move or
  // resize ends: the full width of the work area along its edge, the height the user made.
  void DockedAgainAfterTheUsersMoveOrResize_data() {
    QTest::addColumn<int>("align");
    QTest::addColumn<QRect>("users");  // where the user's drag left the window
    QTest::newRow("top, dragged down and right") << int(alTop) << QRect(100, 300, 1024, 129);
    QTest::newRow("top, resized") << int(alTop) << QRect(0, 0, 600, 104);
    QTest::newRow("bottom, dragged up") << int(alBottom) << QRect(-50, 200, 1024, 129);
    QTest::newRow("bottom, made taller") << int(alBottom) << QRect(0, 500, 1024, 200);
  }
  void DockedAgainAfterTheUsersMoveOrResize() {
    QFETCH(int, align);
    QFETCH(QRect, users);
    fixture_->ShowActive();
    form().SetAlign(align);
    const QRect work = form().screen()->availableGeometry();
    // setGeometry places the client area, but the table gives the outer frame. The margins between
    // the two turn one into the other; on a platform without a frame they are all zero.
    const QRect frame = form().frameGeometry(), client = form().geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    form().setGeometry(users.marginsRemoved(margins));  // as the user's drag leaves it
    // Right after the move the window still stands where the user left it. Docking follows from
    // the event loop, so the check below has to wait with QTRY_COMPARE.
    QCOMPARE(form().frameGeometry(), users);
    // For the bottom edge the top follows from the user's height: 200 rows in a work area ending
    // at row 1079 start at 880.
    const int top = align == alTop ? work.top() : work.bottom() + 1 - users.height();
    QTRY_COMPARE(form().frameGeometry(), QRect(work.left(), top, work.width(), users.height()));
    QCOMPARE(form().BoundsRect(), form().frameGeometry());
    QCOMPARE(form().Align(), align);
  }

  // Qt hides a shown window when its flags change, so the form has to show itself again and
  // restore its bounds, in both directions.
  void StyleChangeKeepsTheWindowShownInPlace() {
    fixture_->ShowActive();
    const QRect before = form().BoundsRect();
    form().SetFormStyle(fsNormal);
    QVERIFY(!form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(form().isVisible());
    QCOMPARE(form().BoundsRect(), before);
    form().SetFormStyle(fsStayOnTop);
    QVERIFY(form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(form().isVisible());
    QCOMPARE(form().BoundsRect(), before);
  }

  void ColourReachesTheResultFields() {
    form().SetColor(QColor(255, 0, 0));
    QCOMPARE(form().Color(), QColor(255, 0, 0));
    QCOMPARE(form().TabSheet2->palette().color(QPalette::Window), QColor(255, 0, 0));
    // The palette only holds the colour; autoFillBackground makes Qt fill the page with it.
    QVERIFY(form().TabSheet2->autoFillBackground());
    // Result fields let the page show through; input fields keep their own background.
    QCOMPARE(form().Length_res->palette().color(QPalette::Base).alpha(), 0);
    QVERIFY(form().Length_is->palette().color(QPalette::Base).alpha() > 0);
    QVERIFY(form().Okrugl_do->palette().color(QPalette::Base).alpha() > 0);
    QVERIFY(form().Length_res->isReadOnly());
  }

  void AccessibleNamesAreUniqueAndPresent() {
    QSet<QString> seen;
    for (QWidget* w : form().findChildren<QWidget*>()) {
      // The text fields inside lists and spin boxes are left out, as they are parts of another
      // control.
      const bool needsName =
          (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
           !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) ||
          qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w);
      if (!needsName) continue;
      const QString name = w->accessibleName();
      // Emptiness is checked before uniqueness, so a missing name is reported by its control and
      // not as a duplicate.
      QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
      QVERIFY2(!seen.contains(name), qPrintable(name));
      seen.insert(name);
      if (qobject_cast<QComboBox*>(w))
        QVERIFY2(!w->accessibleDescription().isEmpty(), qPrintable(w->objectName()));
    }
    // Names must be unique across all pages, not within one, so this one begins with its page's
    // caption.
    QCOMPARE(form().Length_is->accessibleName(), QString::fromUtf8("Длина: значение"));
  }

  void EveryControlCarriesItsName() {
    const char* names[] = {
        "BitBtn1",         "Okrugl_do",   "PageControl1",   "Length_is", "Length_Box1", "Lab3",
        "P_res",           "BitBtn2",     "ComboBoxWstate", "Check_top", "Edit_d",      "Label5",
        "SpeedButtonHelp", "EditTr_time", "LabelTr1",       "Edit_date", "Edit_rim_is", "Label8",
        "Square_res",      "SquareBox2",  "Timer",          "Button2"};
    for (const char* name : names) QVERIFY2(form().findChild<QWidget*>(name), name);
    // These are looked up as QObject because a search for widgets doesn't find actions, timers and
    // other objects that aren't widgets.
    for (const char* name : {"N21", "timerstart1", "Timer1", "ColorDialogTr", "MainMenu1"})
      QVERIFY2(form().findChild<QObject*>(name), name);
    QVERIFY(form().EditTr_time->text() != QString("88:88:88"));  // the clock is written at once
    QCOMPARE(form().Timer->text(), QString("0:00:00"));
    QVERIFY(form().Check_top->isChecked());
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included after it, or the program won't link.
QTEST_MAIN(MainFormTest)
#include "mainform_test.moc"
