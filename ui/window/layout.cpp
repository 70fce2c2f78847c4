// Building the window: the helpers that turn a control's designed place, size and font into
// the screen's pixels (by the window's DesignScale, ui/appearance/design.h), the window itself and
// its page control, the order in which the pages (page_<name>.cpp) and the controls outside them
// are built and connected, and the Tab order.

#include <QAction>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "ui/appearance/palette.h"
#include "ui/widgets/combobox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/pastedtext.h"
#include "ui/widgets/textlimit.h"
#include "ui/window/mainform.h"

namespace tarvola {

void TMainForm::Place(QWidget* widget, int left, int top, int width, int height) const {
  widget->setGeometry(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

// A label sizes itself to its text, keeping at least its designed box (which fits the
// designed face, not necessarily the one standing in for it). It does so when it is first
// shown, so that start-up loads only the faces of the page that shows.
//
// The angle page's marks stand above the page's top edge by design; where the stand-in face
// draws them higher than the designed one (at twice the density, say) the mark's top would be
// cut off, so the label moves down just enough for its ink to start inside the page.
bool TMainForm::LabelSizer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* label = static_cast<QLabel*>(watched);
    const QSize hint = label->sizeHint();
    label->resize(std::max(hint.width(), label->width()), std::max(hint.height(), label->height()));
    if (label->y() < 0) {
      const QFontMetricsF metrics(label->font());
      // The label draws its text from its top: the ink begins at the ascent less the height
      // of the text's own ink above the baseline.
      const double inkTop = label->contentsRect().top() + metrics.ascent() +
                            metrics.tightBoundingRect(label->text()).top();
      const int cut = static_cast<int>(std::ceil(-(label->y() + inkTop))) + 1;  // + antialiasing
      if (cut > 0) label->move(label->x(), label->y() + cut);
    }
    label->removeEventFilter(this);
  }
  return false;
}

// A control is never shorter than its style draws it (a check box's box, a list's frame, a
// field's frame around its face): where the designed height falls short at the screen's
// density and with the stand-in faces, the control grows downwards, keeping its place. The
// face a field gets when it shows, and any later one, is measured again.
bool TMainForm::StyleHeight::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange: {
      auto* control = static_cast<QWidget*>(watched);
      const int needed = control->sizeHint().height();
      if (control->height() < needed) control->resize(control->width(), needed);
      break;
    }
    default:
      break;
  }
  return false;
}

void TMainForm::FitControlsToStyle() {
  for (QWidget* control : findChildren<QWidget*>()) {
    QWidget* parent = control->parentWidget();
    const bool onPageOrWindow = parent == this || qobject_cast<TTabSheet*>(parent);
    if (!onPageOrWindow || qobject_cast<QLabel*>(control) || control == PageControl1) continue;
    control->installEventFilter(&styleHeight_);
  }
}

void TMainForm::FontOnShow::Set(QWidget* widget, const QFont& font) {
  if (widget->isVisible() || widget->testAttribute(Qt::WA_SetFont)) {
    widget->setFont(font);
    return;
  }
  if (!pending_.contains(widget)) widget->installEventFilter(this);
  pending_.insert(widget, font);
}

bool TMainForm::FontOnShow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    watched->removeEventFilter(this);
    auto* widget = static_cast<QWidget*>(watched);
    if (pending_.contains(watched)) {
      const QFont font = pending_.take(watched);
      // A face the program set meanwhile (the clock fitting its type) is the one to keep.
      if (!widget->testAttribute(Qt::WA_SetFont)) widget->setFont(font);
    }
  }
  return false;
}

TEdit* TMainForm::MakeEdit(QWidget* page, const char* name, int left, int top, int width,
                           int height, int fontPixels, const char* accessibleName) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(kWholeText);
  DropPastedLineBreaks(edit);
  Place(edit, left, top, width, height);
  fontOnShow_.Set(edit, DesignFont("MS Sans Serif", fontPixels));
  edit->setAccessibleName(QString::fromUtf8(accessibleName));
  return edit;
}

TEdit* TMainForm::MakeResult(QWidget* page, const char* name, int left, int top, int width,
                             int height, int fontPixels, const char* accessibleName) {
  TEdit* edit = MakeEdit(page, name, left, top, width, height, fontPixels, accessibleName);
  edit->setReadOnly(true);
  FollowParentColor(edit);
  return edit;
}

TLabel* TMainForm::MakeLabel(QWidget* page, const char* name, int left, int top, int width,
                             int height, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, page);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFocusPolicy(Qt::NoFocus);
  Place(label, left, top, width, height);
  label->installEventFilter(&labelSizer_);
  return label;
}

TComboBox* TMainForm::MakeList(QWidget* page, const char* name, int left, int top, int width,
                               int height, const QFont& font, const char* accessibleName,
                               const char* description) {
  auto* list = new TComboBox(page);
  list->setObjectName(QString::fromLatin1(name));
  // The page's own face is inherited rather than set: setting any face on a list builds its
  // drop-down at once.
  if (font != page->font()) list->setFont(font);
  Place(list, left, top, width, height);
  list->setAccessibleName(QString::fromUtf8(accessibleName));
  list->setAccessibleDescription(QString::fromUtf8(description));
  // On Linux the accessibility layer names a list by its current text, so its text part,
  // where the user types, carries the list's own name and says which list it is.
  list->lineEdit()->setAccessibleName(QString::fromUtf8(accessibleName) +
                                      QString::fromUtf8(", поле ввода"));
  list->lineEdit()->setAccessibleDescription(QString::fromUtf8(description));
  return list;
}

TButton* TMainForm::MakeButton(QWidget* parent, const char* name, const char* text, int left,
                               int top, int width, int height, const char* accessibleName) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(QString::fromLatin1(name));
  // On the desktop the program was made for, Enter presses the focused button; Qt does so
  // only for buttons of a dialog unless the button is marked to.
  button->setAutoDefault(true);
  Place(button, left, top, width, height);
  button->setAccessibleName(QString::fromUtf8(accessibleName));
  return button;
}

TMenuItem* TMainForm::MakeMenuItem(const char* name, const char* text, Qt::Key shortcut) {
  auto* item = new QAction(QString::fromUtf8(text), this);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(QKeySequence(shortcut));
  item->setShortcutContext(Qt::WindowShortcut);
  addAction(item);
  return item;
}

TTabSheet* TMainForm::MakeSheet(Page page, const char* caption) {
  const std::string_view name = PageSheetName(page);
  return new TTabSheet(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                       QString::fromUtf8(caption), PageControl1);
}

std::span<const TMainForm::PageParts> TMainForm::Pages() {
  // The window's side of kPageTable, row for row: the strip's order is also the Tab order
  // and the order in which a change of the rounding recomputes the pages.
  static constexpr std::array<PageParts, kPageTable.size()> kPages = {{
      {Page::Angles, &TMainForm::BuildAnglesPage, &TMainForm::ConnectAnglesPage,
       &TMainForm::RecalcAngles},
      {Page::Length, &TMainForm::BuildLengthPage, &TMainForm::ConnectLengthPage,
       &TMainForm::RecalcLength},
      {Page::Area, &TMainForm::BuildAreaPage, &TMainForm::ConnectAreaPage, &TMainForm::RecalcArea},
      {Page::Mass, &TMainForm::BuildMassPage, &TMainForm::ConnectMassPage, &TMainForm::RecalcMass},
      {Page::Speed, &TMainForm::BuildSpeedPage, &TMainForm::ConnectSpeedPage,
       &TMainForm::RecalcSpeed},
      {Page::Proportion, &TMainForm::BuildProportionPage, &TMainForm::ConnectProportionPage,
       &TMainForm::RecalcProportion},
      {Page::Day, &TMainForm::BuildDayPage, &TMainForm::ConnectDayPage, nullptr},
      {Page::Roman, &TMainForm::BuildRomanPage, &TMainForm::ConnectRomanPage, nullptr},
      {Page::Options, &TMainForm::BuildOptionsPage, &TMainForm::ConnectOptionsPage, nullptr},
  }};
  static_assert([] {
    for (std::size_t i = 0; i < kPages.size(); ++i)
      if (kPages[i].page != kPageTable[i].page) return false;
    return true;
  }());
  return kPages;
}

void TMainForm::BuildLayout() {
  design_ = DesignScale::Of(*this);
  setFont(DesignFont("MS Sans Serif", 13));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  formStyle_ = fsStayOnTop;
  align_ = alTop;
  // The designed bounds; the settings replace them and docking overrides what it governs.
  bounds_ = QRect(-2, 183, Scaled(801), Scaled(126));
  resize(bounds_.size());

  PageControl1 = new TPageControl(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->TabStrip()->setAccessibleName(QString::fromUtf8("Страницы"));
  // Each page makes its sheet and its controls (page_<name>.cpp), in the strip's order, and
  // says where its controls join the Tab chain.
  TabSegment pagesChain;
  for (const PageParts& parts : Pages()) {
    const TabSegment segment = (this->*parts.build)();
    pagesChain.insert(pagesChain.end(), segment.begin(), segment.end());
  }
  PageControl1->SetActivePage(TabSheet1);
  BuildOutsideControls();

  // The hidden menu: no menu bar, only its items' shortcuts (Esc, built with the exit button,
  // and F2, built with the day page), wherever the focus is.
  MainMenu1 = new QObject(this);
  MainMenu1->setObjectName("MainMenu1");

  FillUnitLists();
  FitControlsToStyle();
  SetTabOrder(pagesChain);
  // The first control of the Tab sequence has the focus when the window first shows.
  BitBtn1->setFocus();
}

void TMainForm::BuildOutsideControls() {
  // Children of the window in front of the pages, so they show on every page.
  BuildRoundingControls();
  BuildExitControls();
  for (QWidget* w : {static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(Okrugl_do),
                     static_cast<QWidget*>(BitBtn1)}) {
    w->raise();
  }
}

QSize TMainForm::PagesExtent() const {
  QSize extent;
  for (int i = 0; i < PageControl1->PageCount(); ++i)
    for (const QWidget* w :
         PageControl1->Page(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      extent = extent.expandedTo(QSize(w->geometry().right() + 1, w->geometry().bottom() + 1));
  return extent;
}

// The controls beside the pages keep their designed places, measured from the window's
// corner, while those are clear of the tabs and of the pages' controls and inside the window.
// Where they are not (large type that wraps the tabs into more rows, a narrow window), they
// move just as far as needed, so that nothing covers anything and every caption is whole:
//   - down by the rows of tabs beyond the first, which push the pages down too;
//   - in from the right edge, keeping to the right of the pages' controls;
//   - where even that leaves no room, into one row below the pages' controls, the window's
//     client area then needing the height of that row as well.
TMainForm::OutsidePlaces TMainForm::OutsidePlacesAt(QSize client) const {
  const QRect pages = PageControl1->PagesRectAt(client);
  const QRect oneRow = PageControl1->PagesRectAt(QSize(1 << 20, client.height()));
  const QSize extent = PagesExtent();
  const int gap = Scaled(4);
  const int contentRight = pages.left() + extent.width();
  const int down = pages.top() - oneRow.top();
  const int belowPages = client.height() - pages.bottom();  // the pane's own lower edge
  OutsidePlaces at;
  // The pages' controls whole, below however many rows of tabs.
  at.neededHeight = pages.top() + extent.height() + belowPages;
  int left = Scaled(590);
  if (left + Scaled(156) + gap > client.width())
    left = client.width() - gap - Scaled(156);  // in from the right edge
  if (left >= contentRight + gap) {
    const int top = Scaled(30) + down;
    at.roundButton = QRect(left, top, Scaled(101), Scaled(26));
    at.places = QRect(left + Scaled(110), top, Scaled(46), Scaled(26));
    at.exit = QRect(left, Scaled(60) + down, Scaled(156), Scaled(31));
    at.neededHeight = std::max(at.neededHeight, at.exit.bottom() + 1 + gap);
    return at;
  }
  // One row below the pages' controls: the rounding button, its places, the exit button.
  const int x = pages.left() + Scaled(8);
  const int y = pages.top() + extent.height() + gap;
  at.roundButton = QRect(x, y + Scaled(3), Scaled(101), Scaled(26));
  at.places = QRect(x + Scaled(106), y + Scaled(3), Scaled(46), Scaled(26));
  at.exit = QRect(x + Scaled(162), y, Scaled(156), Scaled(31));
  at.neededHeight = y + Scaled(31) + gap + belowPages;
  return at;
}

void TMainForm::PlaceOutsideControls() {
  const OutsidePlaces at = OutsidePlacesAt(size());
  // Each keeps the height its style gave it (StyleHeight, above).
  const auto place = [](QWidget* w, const QRect& r) {
    w->setGeometry(r.left(), r.top(), r.width(), std::max(r.height(), w->height()));
  };
  place(BitBtn2, at.roundButton);
  place(Okrugl_do, at.places);
  place(BitBtn1, at.exit);
}

// Every event of the window reaches its handler through the guard (ui/app/guard.h), so an error
// that leaves a handler is reported and never crosses Qt's event loop. Unit lists raise their
// Change() only for what the user does; input fields follow every change of their text.
// Connected once everything is built and the unit lists are filled.
void TMainForm::ConnectHandlers() {
  for (const PageParts& parts : Pages()) (this->*parts.connect)();
  ConnectRoundingControls();
  ConnectExitControls();
}

void TMainForm::SetTabOrder(const TabSegment& pages) {
  // Window level: BitBtn1, Okrugl_do, the page control (its tabs, then the showing page's
  // controls in their own order), BitBtn2. Hidden pages drop out of the chain by themselves.
  TabSegment chain = {BitBtn1, Okrugl_do, PageControl1->TabStrip()};
  chain.insert(chain.end(), pages.begin(), pages.end());
  chain.push_back(BitBtn2);
  QWidget* previous = nullptr;
  for (QWidget* w : chain) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

}  // namespace tarvola
