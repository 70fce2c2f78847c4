#include "ui/appearance/readabletext.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/contrast.h"
#include "ui/appearance/palette.h"
#include "ui/widgets/pagecontrol.h"

namespace tarvola {

namespace {

constexpr const char* kDesignedProperty = "tarvolaDesignedText";

// Which palette role a control draws its text in, and which role fills what is behind it.
struct TextRoles {
  QPalette::ColorRole text;
  QPalette::ColorRole behind;
  bool tabs = false;  // captions of tabs, drawn on the style's selected and unselected shapes
};

bool IsTabStrip(const QWidget* widget) {
  const auto* pages = qobject_cast<const TPageControl*>(widget->parentWidget());
  return pages && pages->TabStrip() == widget;
}

// What the style fills a tab with, selected or not: a shade of the window's colour that
// differs from it by a few percent, enough to matter at the edge of readable.
QColor TabFill(const QWidget* strip, bool selected) {
  QStyleOptionTab option;
  option.initFrom(strip);
  option.shape = QTabBar::RoundedNorth;
  option.position = QStyleOptionTab::Middle;
  option.rect = QRect(0, 0, 60, 30);
  option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
  if (selected) option.state |= QStyle::State_Selected;
  QImage image(option.rect.size(), QImage::Format_RGB32);
  image.fill(option.palette.color(QPalette::Window));
  QPainter painter(&image);
  strip->style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, strip);
  painter.end();
  return image.pixelColor(option.rect.center());
}

std::optional<TextRoles> RolesOf(const QWidget* widget) {
  const QPalette& p = widget->palette();
  // A field whose face is see-through (the results, the help texts) shows its page behind.
  const auto field = [&] {
    return TextRoles{QPalette::Text,
                     p.color(QPalette::Base).alpha() == 255 ? QPalette::Base : QPalette::Window};
  };
  if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
      qobject_cast<const QAbstractScrollArea*>(widget))
    return field();
  if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QPushButton*>(widget) ||
      qobject_cast<const QToolButton*>(widget))
    return TextRoles{QPalette::ButtonText, QPalette::Button};
  // Check boxes and labels draw on their page; so do the captions of a page control's tabs.
  if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLabel*>(widget))
    return TextRoles{QPalette::WindowText, QPalette::Window};
  if (IsTabStrip(widget)) return TextRoles{QPalette::WindowText, QPalette::Window, true};
  return std::nullopt;
}

// The designed colour where it reads on every colour behind the text; otherwise the nearest
// that reads on them all.
Rgb ReadableOnAll(Rgb designed, const std::vector<Rgb>& behind) {
  const auto readsOnAll = [&](Rgb colour) {
    return std::all_of(behind.begin(), behind.end(),
                       [&](Rgb b) { return ContrastRatio(colour, b) >= kReadableContrast; });
  };
  if (readsOnAll(designed)) return designed;
  // The text ends up lighter or darker than all of them, so the one it is made readable on
  // that binds is one of them.
  for (const Rgb b : behind)
    if (const Rgb colour = ReadableOn(designed, b); readsOnAll(colour)) return colour;
  return ReadableOn(designed, behind.front());
}

void Apply(QWidget* widget) {
  const std::optional<TextRoles> roles = RolesOf(widget);
  if (!roles) return;
  const QVariant designedValue = widget->property(kDesignedProperty);
  // The scheme's own colour for this kind of text, unless the design gives one.
  const QColor designed = designedValue.isValid()
                              ? designedValue.value<QColor>()
                              : QApplication::palette(widget).color(roles->text);
  std::vector<Rgb> behind;
  if (roles->tabs) {
    behind = {RgbOf(TabFill(widget, true)), RgbOf(TabFill(widget, false))};
  } else {
    behind = {RgbOf(widget->palette().color(roles->behind))};
  }
  const QColor colour = ToQColor(ReadableOnAll(RgbOf(designed), behind));
  QPalette p = widget->palette();
  if (p.color(roles->text) == colour) return;
  p.setColor(roles->text, colour);
  widget->setPalette(p);  // raises PaletteChange again, which then finds nothing to do
}

// One watcher for every widget it is installed on: a widget's palette changes whenever the
// colour behind it does (its parent's is inherited) and whenever the scheme does; a control
// made later is watched from its first polish, when it is fully built.
class ReadableTexts final : public QObject {
 public:
  using QObject::QObject;

  void Watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) Watch(static_cast<QWidget*>(child));
        break;
      }
      case QEvent::Polish:
      case QEvent::PaletteChange:
        Apply(static_cast<QWidget*>(watched));
        break;
      default:
        break;
    }
    return false;
  }
};

ReadableTexts& Watcher() {
  static auto* watcher = new ReadableTexts(qApp);
  return *watcher;
}

}  // namespace

void KeepTextsReadable(QWidget* window) {
  Watcher().Watch(window);
  for (QWidget* widget : window->findChildren<QWidget*>()) Apply(widget);
}

void KeepReadable(QWidget* widget, TColor designed) {
  widget->setProperty(kDesignedProperty, ToQColor(designed));
  widget->installEventFilter(&Watcher());
  Apply(widget);
}

}  // namespace tarvola
