#pragma once
// Pages with tabs; one page shows at a time, chosen by its tab. The tabs wrap into further
// rows when they do not fit the width, the row holding the active tab lying next to the pages.
//
//   TPageControl pages;   auto* sheet = new TTabSheet("TabSheet9", "Площадь", &pages);
//   pages.SetActivePage(sheet);   // from code: the page shows, nothing else runs
//   pages.TabRect(2)              // where the third tab is drawn, in the control's coordinates
// The tab strip is one stop in the Tab sequence; Left and Right (Home, End) move between tabs.
// Ctrl+Tab / Ctrl+Shift+Tab and Ctrl+PgDn / Ctrl+PgUp switch pages from anywhere in the window.
// On the accessibility bus the strip is a page tab list with one page tab per page, named by
// its caption (ui/accessibility/pagecontrol_accessible.h).

#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <vector>

namespace tarvola {

class TPageControl;

// One page; its objectName is its name ("TabSheet1"), its caption the text of its tab.
class TTabSheet : public QWidget {
  Q_OBJECT
 public:
  TTabSheet(const QString& name, const QString& caption, TPageControl* pageControl);
  const QString& Caption() const { return caption_; }
  // What a screen reader calls the page and its tab: its accessible name, by default the
  // caption ("Длина"); a caption that reads badly aloud ("XVIII") is given a name in words.
  QString SpokenName() const { return accessibleName().isEmpty() ? caption_ : accessibleName(); }

 private:
  QString caption_;
};

class TTabStrip;

class TPageControl : public QWidget {
  Q_OBJECT
 public:
  explicit TPageControl(QWidget* parent = nullptr);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
  TTabSheet* ActivePage() const;
  int ActivePageIndex() const { return stack_->currentIndex(); }
  // From code or from the user's click alike: switching pages runs no handler of the window.
  void SetActivePage(QWidget* page);
  void SetActivePageIndex(int index);
  // The next (step 1) or previous (step -1) page, round the ends: Ctrl+Tab and Ctrl+PgDn,
  // Ctrl+Shift+Tab and Ctrl+PgUp, wherever the focus is in the window.
  void StepPage(int step);

  // The tab strip (one stop in the Tab sequence) and where tab index lies in this control.
  QWidget* TabStrip() const;
  QRect TabRect(int index) const;
  int TabRowCount() const;
  // Where the pages lie, in this control's coordinates, were it of that size: below as many
  // rows of tabs as its width needs. The control itself is left as it is.
  QRect PagesRectAt(QSize size) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void PageChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  friend class TTabSheet;
  friend class TTabStrip;
  void AddPage(TTabSheet* page);
  void LayOut();
  QRect PaneRect() const;
  QRect PagesRectFor(int stripHeight, QSize size) const;

  TTabStrip* strip_;
  QStackedWidget* stack_;
  std::vector<TTabSheet*> pages_;
};

}  // namespace tarvola
