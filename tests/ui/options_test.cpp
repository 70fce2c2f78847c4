// The options page: the docking list, stay-on-top, the window's colour and the help button,
// driven through the real widgets on the offscreen platform.

#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <optional>
#include <utility>
#include <vector>

#include "core/colour.h"
#include "form_fixture.h"
#include "form_test.h"
#include "ui/appearance/systemcolors.h"
#include "ui/dialogs/colordialog.h"
#include "ui/dialogs/whatsnew.h"
#include "ui/widgets/pagecontrol.h"

using namespace tarvola;
using namespace tarvola::testing;

Q_DECLARE_METATYPE(QRect)

namespace {

// Answers every colour dialog of the seams with the next answer (a colour, or nothing for
// "cancel") and keeps the colour each run preselected, for as long as it lives.
class ColourAnswers {
 public:
  ColourAnswers(Seams& seams, std::vector<std::optional<QColor>> answers)
      : seams_(seams), answers_(std::move(answers)) {
    previous_ =
        std::exchange(seams_.runColorDialog, [this](const QColor& preselected, QWidget* owner) {
          preselected_.push_back(preselected);
          owners_.push_back(owner);
          if (next_ >= answers_.size()) return std::optional<QColor>();
          return answers_[next_++];
        });
  }
  ~ColourAnswers() { seams_.runColorDialog = std::move(previous_); }
  ColourAnswers(const ColourAnswers&) = delete;
  ColourAnswers& operator=(const ColourAnswers&) = delete;
  const std::vector<QColor>& Preselected() const { return preselected_; }
  const std::vector<QWidget*>& Owners() const { return owners_; }

 private:
  Seams& seams_;
  ColorDialogRunner previous_;
  std::vector<std::optional<QColor>> answers_;
  std::size_t next_ = 0;
  std::vector<QColor> preselected_;
  std::vector<QWidget*> owners_;
};

}  // namespace

class OptionsTest : public FormTest {
  Q_OBJECT
 private:
  void ShowActive() {
    form().PageControl1->SetActivePage(form().TabSheet6);
    form().show();
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
  }
  QRect Work() { return form().screen()->availableGeometry(); }

 private slots:
  void DockingListHoldsTheThreePlaces() {
    TComboBox* list = form().ComboBoxWstate;
    QVERIFY(list->isEditable());
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QString::fromUtf8("Вверху"));
    QCOMPARE(list->itemText(1), QString::fromUtf8("Внизу"));
    QCOMPARE(list->itemText(2), QString::fromUtf8("Обычное"));
    QCOMPARE(form().LabelTr_1->text(), QString::fromUtf8("Окно:"));
    QCOMPARE(form().Check_top->text(), QString::fromUtf8("Поверх остальных"));
    QVERIFY(form().Check_top->isChecked());
    QCOMPARE(form().SpeedButtonColor->text(), QString::fromUtf8("Цвет программы"));
    QCOMPARE(form().SpeedButtonHelp->text(), QString::fromUtf8("Справка"));
    QCOMPARE(form().SpeedButtonHelp->focusPolicy(), Qt::NoFocus);
  }

  // A free window at (10, 20) 500 x 140; the picks are made in order, each through the list
  // as the user makes it. "stays" rows expect the place of the pick before the last one.
  void DockingFollowsThePick_data() {
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("place");  // top, bottom, free
    QTest::newRow("top") << QList<int>{0} << int(alTop) << "top";
    QTest::newRow("bottom") << QList<int>{1} << int(alBottom) << "bottom";
    QTest::newRow("top then bottom") << QList<int>{0, 1} << int(alBottom) << "bottom";
    QTest::newRow("free stays where it was") << QList<int>{2} << int(alNone) << "free";
    QTest::newRow("free after top stays docked in place")
        << QList<int>{0, 2} << int(alNone) << "top";
    QTest::newRow("free after bottom stays docked in place")
        << QList<int>{1, 2} << int(alNone) << "bottom";
    QTest::newRow("top again after free") << QList<int>{1, 2, 0} << int(alTop) << "top";
  }
  void DockingFollowsThePick() {
    QFETCH(QList<int>, picks);
    QFETCH(int, align);
    QFETCH(QString, place);
    form().SetAlign(alNone);
    form().SetBounds(10, 20, 500, 140);
    ShowActive();
    QCOMPARE(form().BoundsRect(), QRect(10, 20, 500, 140));
    for (int index : picks) FormFixture::Pick(form().ComboBoxWstate, index);
    const QRect work = Work();
    const QRect expected = place == "top" ? QRect(work.left(), work.top(), work.width(), 140)
                           : place == "bottom"
                               ? QRect(work.left(), work.bottom() - 139, work.width(), 140)
                               : QRect(10, 20, 500, 140);
    QCOMPARE(form().Align(), align);
    QCOMPARE(form().BoundsRect(), expected);
    QCOMPARE(form().frameGeometry(), expected);
    QVERIFY(fixture_->Boxes().Boxes().empty());
  }

  void DockingListWithoutASelectionChangesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("typed text") << "typed";
    QTest::newRow("index beyond the list, as from a settings file") << "stored 3";
    QTest::newRow("index -1") << "stored -1";
  }
  void DockingListWithoutASelectionChangesNothing() {
    QFETCH(QString, how);
    ShowActive();
    FormFixture::Pick(form().ComboBoxWstate, 1);
    const QRect docked = form().BoundsRect();
    if (how == "typed") {
      FormFixture::TypeOver(form().ComboBoxWstate, "free");
    } else {
      form().ComboBoxWstate->SetItemIndex(how.mid(7).toInt());
      form().ComboBoxWstateChange(form().ComboBoxWstate);
    }
    QCOMPARE(form().ComboBoxWstate->ItemIndex(), -1);
    QCOMPARE(form().Align(), int(alBottom));
    QCOMPARE(form().BoundsRect(), docked);
  }

  void DockingBeforeTheWindowShowsTakesEffectWhenItShows() {
    form().SetBounds(10, 20, 500, 140);
    form().ComboBoxWstate->SetItemIndex(1);
    form().ComboBoxWstateChange(form().ComboBoxWstate);
    ShowActive();
    const QRect work = Work();
    QCOMPARE(form().BoundsRect(), QRect(work.left(), work.bottom() - 139, work.width(), 140));
  }

  void StayOnTopOffAndOnKeepsTheWindowShownInPlace() {
    ShowActive();
    FormFixture::Pick(form().ComboBoxWstate, 1);
    const QRect before = form().BoundsRect();
    struct Step {
      bool ticked;
      int style;
    };
    for (const Step step :
         {Step{false, fsNormal}, Step{true, fsStayOnTop}, Step{false, fsNormal}}) {
      QTest::mouseClick(form().Check_top, Qt::LeftButton);
      QCOMPARE(form().Check_top->isChecked(), step.ticked);
      QCOMPARE(form().FormStyle(), step.style);
      QCOMPARE(form().windowFlags().testFlag(Qt::WindowStaysOnTopHint), step.ticked);
      QVERIFY(form().isVisible());
      QVERIFY(QTest::qWaitForWindowExposed(&form()));
      QCOMPARE(form().BoundsRect(), before);
      QCOMPARE(form().Align(), int(alBottom));
    }
  }

  // Reached by Tab, the box shows its focus frame; Space makes a new native window for the
  // new style, and the frame is still drawn there, each time, without another Tab.
  void FocusFrameStaysAfterTheStyleSwitch() {
    ShowActive();
    form().PageControl1->SetActivePage(form().TabSheet6);
    form().ComboBoxWstate->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(form().Check_top->hasFocus());
    const auto framed = [&] {
      QStyleOptionButton option;
      option.initFrom(form().Check_top);
      return (option.state & QStyle::State_HasFocus) &&
             (option.state & QStyle::State_KeyboardFocusChange);
    };
    QVERIFY(framed());
    for (const bool ticked : {false, true}) {
      QTest::keyClick(form().Check_top, Qt::Key_Space);
      QCOMPARE(form().Check_top->isChecked(), ticked);
      QVERIFY(QTest::qWaitForWindowExposed(&form()));
      QTRY_VERIFY(form().Check_top->hasFocus());
      QVERIFY2(framed(), ticked ? "ticked" : "unticked");
    }
  }

  void TickSetByTheProgramAppliesTheStyle() {
    // The settings tick the box from code: the style follows, as it does for a click.
    form().Check_top->setChecked(false);
    QCOMPARE(form().FormStyle(), int(fsNormal));
    form().Check_top->setChecked(true);
    QCOMPARE(form().FormStyle(), int(fsStayOnTop));
    QVERIFY(form().isHidden());  // applying a style does not show a window that is not shown yet
  }

  void ColourDialogConfirmAndCancel() {
    ColourAnswers answers(fixture_->Seams(), {QColor(255, 0, 0), std::nullopt, QColor(0, 0, 128)});
    ShowActive();
    QCOMPARE(form().ColorValue(), clBtnFace);
    // First run: black preselected although the window shows the button face; confirmed red.
    QTest::mouseClick(form().SpeedButtonColor, Qt::LeftButton);
    QCOMPARE(form().ColorValue(), FromRgb(255, 0, 0));
    QCOMPARE(form().Color(), QColor(255, 0, 0));
    QCOMPARE(form().TabSheet6->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(form().Length_res->palette().color(QPalette::Base).alpha(), 0);  // shows the page
    // Second run: red preselected; cancelled, nothing changes.
    form().SetColorValue(clBtnFace);
    QTest::mouseClick(form().SpeedButtonColor, Qt::LeftButton);
    QCOMPARE(form().ColorValue(), clBtnFace);
    QCOMPARE(form().ColorDialogTr->Color(), FromRgb(255, 0, 0));
    // Third run: still red preselected (the window's colour is not handed over); navy.
    QTest::mouseClick(form().SpeedButtonColor, Qt::LeftButton);
    QCOMPARE(form().ColorValue(), clNavy);
    QCOMPARE(form().ColorValue(), 8388608);

    const std::vector<QColor> preselected{QColor(0, 0, 0), QColor(255, 0, 0), QColor(255, 0, 0)};
    QCOMPARE(answers.Preselected(), preselected);
    // Parented to the window, so that a window on top never hides it.
    for (QWidget* owner : answers.Owners()) QCOMPARE(owner, static_cast<QWidget*>(&form()));
    QVERIFY(fixture_->Boxes().Boxes().empty());
  }

  // The value is kept exactly as set, for the settings file; it is painted as the desktop
  // shows it.
  void ColourValueIsKeptAndPainted_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QColor>("painted");
    const QPalette app = QApplication::palette();
    QTest::newRow("button face") << int(clBtnFace) << app.color(QPalette::Window);
    QTest::newRow("highlight") << int(SystemColorValue(kHighlightColor))
                               << app.color(QPalette::Highlight);
    QTest::newRow("window (field background)")
        << int(SystemColorValue(kWindowColor)) << app.color(QPalette::Base);
    QTest::newRow("index 25 names no colour") << int(SystemColorValue(25)) << QColor(Qt::black);
    QTest::newRow("index 200 names no colour") << int(SystemColorValue(200)) << QColor(Qt::black);
    QTest::newRow("plain maroon") << int(clMaroon) << QColor(128, 0, 0);
    QTest::newRow("plain white") << 0xFFFFFF << QColor(255, 255, 255);
    QTest::newRow("spare high byte") << 0x7F00FF00 << QColor(0, 255, 0);
  }
  void ColourValueIsKeptAndPainted() {
    QFETCH(int, value);
    QFETCH(QColor, painted);
    form().SetColorValue(value);
    QCOMPARE(form().ColorValue(), value);
    QCOMPARE(form().Color(), painted);
    for (QWidget* page :
         {static_cast<QWidget*>(form().TabSheet1), static_cast<QWidget*>(form().TabSheet6)})
      QCOMPARE(page->palette().color(QPalette::Window), painted);
  }

  void SystemColourFollowsTheDesktopScheme() {
    const QPalette saved = QApplication::palette();
    form().SetColorValue(clBtnFace);
    QPalette scheme = saved;
    scheme.setColor(QPalette::Window, QColor(10, 20, 30));
    QApplication::setPalette(scheme);
    QCOMPARE(form().Color(), QColor(10, 20, 30));
    QCOMPARE(form().ColorValue(), clBtnFace);
    // A plain colour stays what it is.
    form().SetColorValue(clMaroon);
    scheme.setColor(QPalette::Window, QColor(40, 50, 60));
    QApplication::setPalette(scheme);
    QCOMPARE(form().Color(), QColor(128, 0, 0));
    QApplication::setPalette(saved);
  }

  void HelpButtonShowsTheOneDialogModally() {
    TWhats_new dialog(&form());
    ShowActive();
    int showings = 0;
    bool modal = false;
    QWidget* shown = nullptr;
    auto answer = [&] {
      ++showings;
      shown = QApplication::activeModalWidget();
      modal = dialog.isVisible() && dialog.windowModality() != Qt::NonModal;
      QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    };
    for (int k = 0; k < 2; ++k) {
      QTimer::singleShot(0, &dialog, answer);
      QTest::mouseClick(form().SpeedButtonHelp, Qt::LeftButton);
      QCOMPARE(showings, k + 1);
      QCOMPARE(shown, static_cast<QWidget*>(&dialog));
      QVERIFY(modal);
      QVERIFY(!dialog.isVisible());
    }
    QVERIFY(fixture_->Boxes().Boxes().empty());
  }
};

QTEST_MAIN(OptionsTest)
#include "options_test.moc"
