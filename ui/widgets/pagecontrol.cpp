// Hand-written: Qt's tab bars scroll one row of tabs; these wrap, the active row beside the pages.
#include "ui/widgets/pagecontrol.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionTab>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "ui/accessibility/pagecontrol_accessible.h"

namespace tarvola {

// The tabs of a TPageControl, laid out in as many rows as the width needs.
class TTabStrip : public QWidget {
  Q_OBJECT  // the accessibility layer finds the strip's interface by the class name
 public:
  explicit TTabStrip(TPageControl* owner) : QWidget(owner), owner_(owner) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
  }

  // Lays the tabs out for a width and returns the height the rows take.
  int Arrange(int width) {
    const int n = owner_->PageCount();
    rects_.assign(static_cast<std::size_t>(n), QRect());
    rowOf_.assign(static_cast<std::size_t>(n), 0);
    rows_ = 0;
    if (n == 0) return 0;
    std::vector<QSize> sizes;
    int tabHeight = 0;
    for (int i = 0; i < n; ++i) {
      sizes.push_back(TabSize(i));
      tabHeight = std::max(tabHeight, sizes.back().height());
    }
    const std::vector<std::vector<int>> rows = RowsOf(sizes, width);
    rows_ = static_cast<int>(rows.size());
    const int active = std::max(0, owner_->ActivePageIndex());
    int activeRow = 0;
    for (int r = 0; r < rows_; ++r)
      for (int i : rows[static_cast<std::size_t>(r)])
        if (i == active) activeRow = r;
    for (int r = 0; r < rows_; ++r) {
      const auto& row = rows[static_cast<std::size_t>(r)];
      // The row of the active tab lies next to the pages, the others keep their cyclic order.
      const int visual = (r - activeRow - 1 + 2 * rows_) % rows_;
      int natural = 0;
      for (int i : row) natural += sizes[static_cast<std::size_t>(i)].width();
      // With more than one row every row is stretched to the full width.
      const int extra = rows_ > 1 ? std::max(0, width - natural) : 0;
      int left = 0;
      for (std::size_t k = 0; k < row.size(); ++k) {
        const int i = row[k];
        int w = sizes[static_cast<std::size_t>(i)].width();
        w += extra / static_cast<int>(row.size()) +
             (static_cast<int>(k) < extra % static_cast<int>(row.size()) ? 1 : 0);
        rects_[static_cast<std::size_t>(i)] = QRect(left, visual * tabHeight, w, tabHeight);
        rowOf_[static_cast<std::size_t>(i)] = r;
        left += w;
      }
    }
    return rows_ * tabHeight;
  }

  // The height the rows of tabs take at a width, the strip left as it is.
  int HeightAt(int width) const {
    std::vector<QSize> sizes;
    int tabHeight = 0;
    for (int i = 0; i < owner_->PageCount(); ++i) {
      sizes.push_back(TabSize(i));
      tabHeight = std::max(tabHeight, sizes.back().height());
    }
    return sizes.empty() ? 0 : static_cast<int>(RowsOf(sizes, width).size()) * tabHeight;
  }

  QRect Rect(int index) const {
    return index >= 0 && index < static_cast<int>(rects_.size())
               ? rects_[static_cast<std::size_t>(index)]
               : QRect();
  }
  int Rows() const { return rows_; }

  QSize TabSize(int index) const {
    QStyleOptionTab option;
    InitOption(option, index);
    const QFontMetrics metrics(font());
    const QSize content(metrics.horizontalAdvance(option.text), metrics.height());
    QSize size = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, content, this);
    size.rwidth() += style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    size.rheight() = std::max(
        size.height(),
        metrics.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    return size;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int active = owner_->ActivePageIndex();
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < owner_->PageCount(); ++i) {
        if ((i == active) != (pass == 1)) continue;  // the active tab goes on top
        QStyleOptionTab option;
        InitOption(option, i);
        option.rect = Rect(i);
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
        if (i == active && hasFocus()) {
          QStyleOptionFocusRect focus;
          focus.initFrom(this);
          focus.rect = option.rect.adjusted(4, 3, -4, -2);
          style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
      }
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    for (int i = 0; i < owner_->PageCount(); ++i) {
      if (Rect(i).contains(event->position().toPoint())) {
        owner_->SetActivePageIndex(i);
        return;
      }
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    const int n = owner_->PageCount();
    const int active = owner_->ActivePageIndex();
    int target = -1;
    switch (event->key()) {
      case Qt::Key_Left:
        target = std::max(0, active - 1);
        break;
      case Qt::Key_Right:
        target = std::min(n - 1, active + 1);
        break;
      case Qt::Key_Home:
        target = 0;
        break;
      case Qt::Key_End:
        target = n - 1;
        break;
      default:
        QWidget::keyPressEvent(event);
        return;
    }
    owner_->SetActivePageIndex(target);
  }

  void focusInEvent(QFocusEvent* event) override {
    update();
    QWidget::focusInEvent(event);
    // The strip's own focus news goes out after this event; the active tab's follows it, so
    // the reader ends on the tab.
    QTimer::singleShot(0, this, [this] { NotifyActiveTabFocused(*owner_); });
  }
  void focusOutEvent(QFocusEvent* event) override {
    update();
    QWidget::focusOutEvent(event);
  }

 private:
  // Greedy rows in tab order.
  static std::vector<std::vector<int>> RowsOf(const std::vector<QSize>& sizes, int width) {
    std::vector<std::vector<int>> rows(1);
    int x = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const int w = sizes[i].width();
      if (x > 0 && x + w > width) {
        rows.emplace_back();
        x = 0;
      }
      rows.back().push_back(static_cast<int>(i));
      x += w;
    }
    return rows;
  }

  void InitOption(QStyleOptionTab& option, int index) const {
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.text = owner_->Page(index)->Caption();
    const int active = owner_->ActivePageIndex();
    option.state &= ~QStyle::State_HasFocus;
    if (index == active) option.state |= QStyle::State_Selected;
    const auto at = static_cast<std::size_t>(index);
    const bool first = index == 0 || (at < rowOf_.size() && rowOf_[at] != rowOf_[at - 1]);
    const bool last = index == owner_->PageCount() - 1 ||
                      (at + 1 < rowOf_.size() && rowOf_[at] != rowOf_[at + 1]);
    option.position = first && last ? QStyleOptionTab::OnlyOneTab
                      : first       ? QStyleOptionTab::Beginning
                      : last        ? QStyleOptionTab::End
                                    : QStyleOptionTab::Middle;
    option.selectedPosition = index - 1 == active   ? QStyleOptionTab::PreviousIsSelected
                              : index + 1 == active ? QStyleOptionTab::NextIsSelected
                                                    : QStyleOptionTab::NotAdjacent;
  }

  TPageControl* owner_;
  std::vector<QRect> rects_;
  std::vector<int> rowOf_;
  int rows_ = 0;
};

TTabSheet::TTabSheet(const QString& name, const QString& caption, TPageControl* pageControl)
    : QWidget(pageControl->stack_), caption_(caption) {
  setObjectName(name);
  setAccessibleName(caption);
  // The page is painted in its parent's colour, which follows the window's colour.
  setAutoFillBackground(true);
  pageControl->AddPage(this);
}

TPageControl::TPageControl(QWidget* parent)
    : QWidget(parent), strip_(new TTabStrip(this)), stack_(new QStackedWidget(this)) {
  InstallTabStripAccessibility();
  strip_->setObjectName("PageControl1_tabs");
  setFocusPolicy(Qt::NoFocus);
  setFocusProxy(strip_);
  // The keys of Qt's own tab widget, from wherever the focus is in the window: the controls
  // beside the pages lie outside this control, yet switch pages all the same.
  const std::pair<QKeySequence, int> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
  };
  for (const auto& [key, step] : keys) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, by = step] { StepPage(by); });
  }
}

void TPageControl::StepPage(int step) {
  const int n = PageCount();
  if (n == 0) return;
  // Round the ends, as Qt's tab widget does: the last page's next is the first.
  int index = ActivePageIndex();
  for (int tries = 0; tries < n; ++tries) {
    index = (index + step + n) % n;
    if (Page(index)->isEnabled()) break;
  }
  SetActivePageIndex(index);
}

void TPageControl::AddPage(TTabSheet* page) {
  pages_.push_back(page);
  stack_->addWidget(page);
  if (isVisible()) LayOut();
}

TTabSheet* TPageControl::ActivePage() const {
  return static_cast<TTabSheet*>(stack_->currentWidget());
}

void TPageControl::SetActivePage(QWidget* page) {
  const auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it != pages_.end()) SetActivePageIndex(static_cast<int>(it - pages_.begin()));
}

void TPageControl::SetActivePageIndex(int index) {
  const int previous = ActivePageIndex();
  if (index < 0 || index >= PageCount() || index == previous) return;
  stack_->setCurrentIndex(index);
  LayOut();  // the active tab's row moves next to the pages
  strip_->update();
  update();
  NotifyActiveTabChanged(*this, previous, index);
  emit PageChanged(index);
}

QWidget* TPageControl::TabStrip() const { return strip_; }

QRect TPageControl::TabRect(int index) const {
  return strip_->Rect(index).translated(strip_->pos());
}

int TPageControl::TabRowCount() const { return strip_->Rows(); }

QRect TPageControl::PaneRect() const {
  return QRect(0, strip_->height(), width(), height() - strip_->height());
}

QRect TPageControl::PagesRectFor(int stripHeight, QSize size) const {
  // The selected tab overlaps the pane's top edge by the style's overlap.
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &frame, this);
  const QRect pane(0, stripHeight - std::max(0, overlap), size.width(),
                   size.height() - stripHeight + std::max(0, overlap));
  const int margin = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  return pane.adjusted(margin + 1, margin + 1, -margin - 1, -margin - 1);
}

QRect TPageControl::PagesRectAt(QSize size) const {
  return PagesRectFor(strip_->HeightAt(size.width()), size);
}

void TPageControl::LayOut() {
  const int stripHeight = strip_->Arrange(width());
  strip_->setGeometry(0, 0, width(), stripHeight);
  stack_->setGeometry(PagesRectFor(stripHeight, size()));
  strip_->raise();
}

void TPageControl::resizeEvent(QResizeEvent*) { LayOut(); }

bool TPageControl::event(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) LayOut();
  return QWidget::event(event);
}

void TPageControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.shape = QTabBar::RoundedNorth;
  frame.rect = PaneRect();
  frame.tabBarRect = strip_->Rect(ActivePageIndex()).translated(strip_->pos());
  frame.selectedTabRect = frame.tabBarRect;
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

QSize TPageControl::sizeHint() const { return QSize(640, 100); }
QSize TPageControl::minimumSizeHint() const { return QSize(0, 0); }

}  // namespace tarvola

#include "pagecontrol.moc"
