#include "ui/accessibility/pagecontrol_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "ui/accessibility/announcer.h"
#include "ui/accessibility/kept_children.h"
#include "ui/app/seams.h"
#include "ui/widgets/pagecontrol.h"

namespace tarvola {
namespace {

TPageControl* PagesOf(const QWidget* strip) {
  return strip ? qobject_cast<TPageControl*>(strip->parentWidget()) : nullptr;
}

// One tab: it has no widget of its own, so it is known by its strip and its place.
class TTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TTabAccessible(QWidget* strip, int index) : strip_(strip), index_(index) {}

  bool isValid() const override {
    const TPageControl* pages = PagesOf(strip_);
    return pages && index_ < pages->PageCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return strip_ ? strip_->window()->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override {
    return strip_ ? QAccessible::queryAccessibleInterface(strip_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return PagesOf(strip_)->Page(index_)->SpokenName();
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const TPageControl* pages = PagesOf(strip_);
    const QRect tab = pages->TabRect(index_);
    return QRect(pages->mapToGlobal(tab.topLeft()), tab.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    // A tab shows, hides and is enabled with its strip.
    const QAccessible::State strip = parent()->state();
    s.invisible = strip.invisible;
    s.offscreen = strip.offscreen;
    s.disabled = strip.disabled;
    s.selectable = true;
    s.focusable = true;
    s.selected = index_ == PagesOf(strip_)->ActivePageIndex();
    s.focused = s.selected && strip_->hasFocus();
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // The same switch a click on the tab makes: the page shows and no handler runs.
    if (name == pressAction() && isValid()) PagesOf(strip_)->SetActivePageIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QWidget> strip_;
  int index_;
};

class TTabStripAccessible : public QAccessibleWidget {
 public:
  explicit TTabStripAccessible(QWidget* strip)
      : QAccessibleWidget(strip, QAccessible::PageTabList) {}

  int childCount() const override {
    const TPageControl* pages = PagesOf(widget());
    return pages ? pages->PageCount() : 0;
  }

  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return tabs_.At(index, [&] { return new TTabAccessible(widget(), index); });
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return tabs_.IndexOf(child);
  }

  QAccessibleInterface* childAt(int x, int y) const override { return ChildAtPoint(*this, x, y); }

  QAccessibleInterface* focusChild() const override {
    const TPageControl* pages = PagesOf(widget());
    return pages && widget()->hasFocus() ? child(pages->ActivePageIndex()) : nullptr;
  }

 private:
  // One interface per child for the control's life, so the bus keeps one path for each.
  mutable TKeptChildren tabs_;
};

QAccessibleInterface* TabStripFactory(const QString& key, QObject* object) {
  if (key == QLatin1String("tarvola::TTabStrip") && object && object->isWidgetType())
    return new TTabStripAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

void Deliver(QAccessibleEvent* event) { CurrentSeams().accessibilityEvents(event); }

void Send(QWidget* strip, QAccessible::Event type, int child) {
  QAccessibleEvent event(strip, type);
  event.setChild(child);
  Deliver(&event);
}

void SendSelectedChanged(QWidget* strip, int child) {
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(strip, changed);
  event.setChild(child);
  Deliver(&event);
}

}  // namespace

void InstallTabStripAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&TabStripFactory);
    return true;
  }();
  (void)installed;
}

void DeliverToScreenReader(QAccessibleEvent* event) { QAccessible::updateAccessibility(event); }

void NotifyActiveTabChanged(TPageControl& pages, int previous, int current) {
  QWidget* strip = pages.TabStrip();
  // As a tab bar tells it: the focus first (the reader speaks the new tab), then the selection.
  // The state changes speak to clients that follow states; the bus bridge sends the selected
  // state of a tab on the selection news, so the old tab gets a removal of its own.
  if (strip->hasFocus()) Send(strip, QAccessible::Focus, current);
  if (previous >= 0) SendSelectedChanged(strip, previous);
  SendSelectedChanged(strip, current);
  if (previous >= 0) Send(strip, QAccessible::SelectionRemove, previous);
  Send(strip, QAccessible::Selection, current);
  // With the focus beside the pages (Ctrl+Tab on the exit button) nothing else tells the
  // reader which page now shows.
  const QWidget* focus = QApplication::focusWidget();
  if (previous >= 0 && focus && !strip->hasFocus() && !pages.isAncestorOf(focus))
    Announce(&pages, pages.Page(current)->SpokenName());
}

void NotifyActiveTabFocused(TPageControl& pages) {
  QWidget* strip = pages.TabStrip();
  if (strip->hasFocus() && pages.ActivePageIndex() >= 0)
    Send(strip, QAccessible::Focus, pages.ActivePageIndex());
}

}  // namespace tarvola
