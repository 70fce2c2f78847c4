#include "ui/window/mainform.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include "ui/accessibility/accessible_widgets.h"
#include "ui/accessibility/announcer.h"
#include "ui/accessibility/quietnews.h"
#include "ui/app/application.h"
#include "ui/app/guard.h"
#include "ui/app/seams.h"
#include "ui/appearance/readabletext.h"
#include "ui/widgets/pagecontrol.h"

namespace tarvola {

TMainForm* MainForm = nullptr;

char DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  // Number text is UTF-8 with a one-byte separator, so only an ASCII symbol can be used.
  if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() < 0x80)
    return static_cast<char>(point.at(0).unicode());
  return '.';
}

TMainForm::TMainForm(QWidget* owner) : QWidget(owner) {
  MainForm = this;
  if (Application) Application->SetBoxOwner(this);
  InstallWidgetAccessibility();
  KeepFocusSelectionQuiet();
  setObjectName("MainForm");
  setWindowTitle(QString::fromUtf8("Перевод величин"));
  ReadLocale();
  BuildLayout();
  KeepTextsReadable(this);
  ConnectHandlers();
  ConnectDocking();
  // A screen reader hears the result of what the user types, though the focus stays on the
  // input; the clock and the stopwatch are no results of input.
  // Each is told with the unit shown beside it, as a sighted user reads the two together.
  AnnounceResults(this, {{Edit_rad_res},
                         {Edit_dms_res},
                         {Length_res, {Length_Box2}},
                         {Square_res, {SquareBox2}},
                         {Mass_res, {MassBox_2}},
                         {Speed_res, {SpeedBox2_1, Lab4, SpeedBox2_2}},
                         {P_res},
                         {Edit_rim, {Label6}},
                         {Edit_arab_res, {Label8}}});
  Timer1->start();
  // An error that leaves FormCreate ends it at that step; the window is built all the same.
  RunGuarded([this] { FormCreate(this); });
}

TMainForm::~TMainForm() {
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate(QObject*) {
  LoadSettings();
  FillDateLine();
  StartDayClock();
}

// The exit button beside the pages and Esc, an item of the hidden menu that acts only by its
// shortcut, wherever the focus is.
void TMainForm::BuildExitControls() {
  BitBtn1 = MakeButton(this, "BitBtn1", "Выход (Esc)", 590, 60, 156, 31, "Выход");

  N21 = MakeMenuItem("N21", "выход2", Qt::Key_Escape);
  SetAccessibleKeyBinding(BitBtn1, N21->shortcut());
}

void TMainForm::ConnectExitControls() {
  GuardedConnect(BitBtn1, &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
  GuardedConnect(N21, &QAction::triggered, this, &TMainForm::N21Click);
}

void TMainForm::BitBtn1Click(QObject*) { close(); }

void TMainForm::N21Click(QObject*) { close(); }

void TMainForm::ReadLocale() {
  locale_ = CurrentSeams().locale();
  decimalSeparator_ = DecimalSeparatorOf(locale_);
  clockForm_.reset();  // the clock takes the new form at its next writing
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Every way of closing (the exit button, Esc, the title bar, Alt+F4) comes here. An error
  // while the settings are written is reported and the window closes all the same, so that
  // a write-protected settings file never keeps the user from closing it. FormClose leaves
  // the action as it is given, so the window always closes.
  TCloseAction action = TCloseAction::caFree;
  RunGuarded([&] { FormClose(this, action); });
  event->accept();
}

void TMainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) ReadLocale();
  QWidget::changeEvent(event);
  // The page restored from the settings is named once the reader has heard the window and the
  // focused exit button, which the activation is followed by; otherwise nothing names it until
  // the user tabs into it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !pageToldAtStart_) {
    pageToldAtStart_ = true;
    QTimer::singleShot(0, this, [this] {
      if (const TTabSheet* page = PageControl1->ActivePage())
        Announce(PageControl1, QString::fromUtf8("Страница: ") + page->SpokenName());
    });
  }
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  // The page control fills the client area; the other controls keep their places.
  PageControl1->setGeometry(rect());
  PlaceOutsideControls();
  QWidget::resizeEvent(event);
  FollowMoveOrResize();
}

}  // namespace tarvola
