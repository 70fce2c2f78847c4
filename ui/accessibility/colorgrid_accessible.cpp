// Qt's colour grids are a private class: what is read of them here is what they publish to
// the meta-object system (the chosen cell's properties, the signals of the cursor and the
// choice), their size, and the dialog's public colour tables.

#include "ui/accessibility/colorgrid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QColorDialog>
#include <QEvent>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <vector>

#include "ui/accessibility/kept_children.h"
#include "ui/app/seams.h"

namespace tarvola {
namespace {

// Qt's class of the grids: QWellArray up to Qt 6.4, QtPrivate::QWellArray in later versions
// (Qt 6.8 on Debian 13).
constexpr const char* kGridClasses[] = {"QWellArray", "QtPrivate::QWellArray"};
constexpr int kColumns = 8;  // both grids: the basic colours in 6 rows, the custom ones in 2

void DeliverGridEvent(QAccessibleEvent* event) { CurrentSeams().accessibilityEvents(event); }

// One grid: its shape, its colours, and where its cursor and its choice are.
class TColorGridWatch : public QObject {
  Q_OBJECT
 public:
  explicit TColorGridWatch(QWidget* grid) : QObject(grid), grid_(grid) {
    setObjectName("ColorGridWatch");
    // The basic grid is three times as tall as the custom one, for as many columns.
    const QSize hint = grid->sizeHint();
    basic_ = hint.height() * 3 > hint.width();
    rows_ = basic_ ? 6 : 2;
    chosen_ = ChosenCell();
    if (chosen_ >= 0) current_ = chosen_;
    const QMetaObject* meta = grid->metaObject();
    const QMetaObject* own = metaObject();
    connect(grid, meta->method(meta->indexOfSignal("currentChanged(int,int)")), this,
            own->method(own->indexOfSlot("CursorMoved(int,int)")));
    connect(grid, meta->method(meta->indexOfSignal("selected(int,int)")), this,
            own->method(own->indexOfSlot("Chosen(int,int)")));
    grid->installEventFilter(this);
  }

  int Count() const { return rows_ * kColumns; }
  int Current() const { return current_; }
  int ChosenCell() const {
    const int row = grid_->property("selectedRow").toInt();
    const int column = grid_->property("selectedColumn").toInt();
    return row >= 0 && column >= 0 ? row * kColumns + column : -1;
  }
  // Cell index in reading order; the dialog's tables run down the columns.
  QColor ColorAt(int index) const {
    const int row = index / kColumns, column = index % kColumns;
    const int table = row + column * rows_;
    return basic_ ? QColorDialog::standardColor(table) : QColorDialog::customColor(table);
  }
  QRect CellRect(int index) const {
    const QSize hint = grid_->sizeHint();
    const int width = hint.width() / kColumns, height = hint.height() / rows_;
    const QRect cell(index % kColumns * width, index / kColumns * height, width, height);
    return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
  }

 private slots:
  void CursorMoved(int row, int column) {
    const int previous = current_;
    current_ = row * kColumns + column;
    if (current_ != previous && grid_->hasFocus()) Send(QAccessible::Focus, current_);
  }
  void Chosen(int row, int column) {
    // A choice in the other grid takes this one's away (-1, -1).
    const int cell = row >= 0 && column >= 0 ? row * kColumns + column : -1;
    QAccessible::State changed;
    changed.selected = true;
    if (chosen_ >= 0 && chosen_ != cell) SendState(changed, chosen_);
    if (cell >= 0) {
      SendState(changed, cell);
      Send(QAccessible::Selection, cell);
    }
    chosen_ = cell;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The grid's own focus news goes out once the focus has moved; the cell's follows it.
    if (watched == grid_ && event->type() == QEvent::FocusIn)
      QTimer::singleShot(0, this, [this] {
        if (grid_->hasFocus()) Send(QAccessible::Focus, current_);
      });
    return false;
  }

 private:
  void Send(QAccessible::Event type, int cell) {
    QAccessibleEvent event(grid_, type);
    event.setChild(cell);
    DeliverGridEvent(&event);
  }
  void SendState(const QAccessible::State& changed, int cell) {
    QAccessibleStateChangeEvent event(grid_, changed);
    event.setChild(cell);
    DeliverGridEvent(&event);
  }

  QWidget* grid_;
  bool basic_ = true;
  int rows_ = 6;
  int current_ = 0;
  int chosen_ = -1;
};

TColorGridWatch* WatchOf(const QWidget* grid) {
  return grid ? grid->findChild<TColorGridWatch*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// One colour of a grid: it has no widget of its own, so it is known by its grid and its place.
class TColorCellAccessible : public QAccessibleInterface {
 public:
  TColorCellAccessible(QWidget* grid, int index) : grid_(grid), index_(index) {}

  bool isValid() const override {
    const TColorGridWatch* watch = WatchOf(grid_);
    return watch && index_ < watch->Count();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // The colour as the dialog's HTML field writes it, and its place.
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name)
      return QString::fromUtf8("%1, строка %2, столбец %3")
          .arg(WatchOf(grid_)->ColorAt(index_).name())
          .arg(index_ / kColumns + 1)
          .arg(index_ % kColumns + 1);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return isValid() ? WatchOf(grid_)->CellRect(index_) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::ListItem; }

  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const TColorGridWatch* watch = WatchOf(grid_);
    const QAccessible::State grid = parent()->state();
    s.invisible = grid.invisible;
    s.offscreen = grid.offscreen;
    s.disabled = grid.disabled;
    s.selectable = true;
    s.focusable = true;
    s.selected = index_ == watch->ChosenCell();
    s.focused = index_ == watch->Current() && grid_->hasFocus();
    return s;
  }

 private:
  QPointer<QWidget> grid_;
  int index_;
};

class TColorGridAccessible : public QAccessibleWidget {
 public:
  explicit TColorGridAccessible(QWidget* grid) : QAccessibleWidget(grid, QAccessible::List) {}

  int childCount() const override {
    const TColorGridWatch* watch = WatchOf(widget());
    return watch ? watch->Count() : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return cells_.At(index, [&] { return new TColorCellAccessible(widget(), index); });
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return cells_.IndexOf(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override { return ChildAtPoint(*this, x, y); }
  QAccessibleInterface* focusChild() const override {
    const TColorGridWatch* watch = WatchOf(widget());
    return watch && widget()->hasFocus() ? child(watch->Current()) : nullptr;
  }

 private:
  // One interface per child for the control's life, so the bus keeps one path for each.
  mutable TKeptChildren cells_;
};

QAccessibleInterface* ColorGridFactory(const QString& key, QObject* object) {
  const bool grid = std::any_of(std::begin(kGridClasses), std::end(kGridClasses),
                                [&](const char* name) { return key == QLatin1String(name); });
  if (grid && object && object->isWidgetType())
    return new TColorGridAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

bool IsColorGrid(const QObject* object) {
  return std::any_of(std::begin(kGridClasses), std::end(kGridClasses),
                     [&](const char* name) { return object->inherits(name); });
}

void InstallColorGridAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&ColorGridFactory);
    return true;
  }();
  (void)installed;
}

void WatchColorGrids(QColorDialog& dialog) {
  InstallColorGridAccessibility();
  for (QWidget* child : dialog.findChildren<QWidget*>())
    if (IsColorGrid(child) && !WatchOf(child)) new TColorGridWatch(child);
}

}  // namespace tarvola

#include "colorgrid_accessible.moc"
