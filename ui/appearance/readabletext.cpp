#include "ui/appearance/readabletext.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QHash>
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
#include <cmath>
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

// The designed colour where it reads on every colour behind the text; otherwise the
// nearest that reads on them all, at 7:1 where one reaches that on them all.
Rgb ReadableOnAll(Rgb designed, const std::vector<Rgb>& behind) {
  const auto reachesOnAll = [&](Rgb colour, double ratio) {
    return std::all_of(behind.begin(), behind.end(),
                       [&](Rgb b) { return ContrastRatio(colour, b) >= ratio; });
  };
  if (reachesOnAll(designed, kReadableContrast)) return designed;
  // The text ends up lighter or darker than all of them, so the one it is made readable on
  // that binds is one of them.
  for (const double ratio : {kEnhancedContrast, kReadableContrast})
    for (const Rgb b : behind)
      if (const Rgb colour = ReadableOn(designed, b); reachesOnAll(colour, ratio)) return colour;
  return ReadableOn(designed, behind.front());
}

// A field, a list or a spin edit, whose frame tells where it begins on its page; a list's or
// a spin edit's own text part is drawn inside their frame and has none of its own.
bool HasOwnFrame(const QWidget* widget) {
  if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
    return true;
  if (!qobject_cast<const QLineEdit*>(widget)) return false;
  const QWidget* parent = widget->parentWidget();
  return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent);
}

// The colour behind a control: its parent's, which a field's own window colour no longer is
// once its frame has been made visible.
QColor ColourBehind(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  return (parent ? parent : widget)->palette().color(QPalette::Window);
}

// The style draws a field's frame (not focused) in its window colour darkened by 140%, which
// on black is black and on the light desktop's button face reaches 2:1 only. So the field's
// window colour is the one whose darkened shade comes nearest to the frame colour that is
// visible on the colour behind it (core/contrast.h); a frame already visible is left as drawn.
QColor FrameWindowColour(const QColor& behind) {
  const Rgb back = RgbOf(behind);
  const QColor drawn = behind.darker(140);
  if (ContrastRatio(RgbOf(drawn), back) >= kVisibleFrameContrast) return behind;
  static QHash<QRgb, QColor> known;  // a few colours behind fields, each asked for often
  if (const auto it = known.constFind(behind.rgb()); it != known.constEnd()) return *it;
  const double wanted = RelativeLuminance(VisibleOn(RgbOf(drawn), back));
  // The hue behind the field, as saturated as it can be where the frame then shows (no shade
  // of a saturated navy is light enough on navy).
  const QColor hsv = behind.toHsv();
  QColor best = behind;
  double bestDistance = 2;
  for (int step = 0;; ++step) {
    const int saturation = std::max(0, hsv.hsvSaturation() - 15 * step);
    for (int v = 0; v <= 255; ++v) {
      const QColor candidate = QColor::fromHsv(hsv.hsvHue(), saturation, v);
      const Rgb frame = RgbOf(candidate.darker(140));
      if (ContrastRatio(frame, back) < kVisibleFrameContrast) continue;
      const double distance = std::abs(RelativeLuminance(frame) - wanted) +
                              0.01 * (hsv.hsvSaturation() - saturation) / 255.0;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = candidate;
      }
    }
    if (saturation == 0) break;
  }
  known.insert(behind.rgb(), best);
  return best;
}

void ApplyFrame(QWidget* widget) {
  if (!HasOwnFrame(widget)) return;
  const QColor window = FrameWindowColour(ColourBehind(widget));
  QPalette p = widget->palette();
  if (p.color(QPalette::Window) == window && p.isBrushSet(QPalette::Active, QPalette::Window))
    return;
  p.setColor(QPalette::Window, window);
  widget->setPalette(p);  // raises PaletteChange again, which then finds nothing to do
}

void Apply(QWidget* widget) {
  ApplyFrame(widget);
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
  } else if (roles->behind == QPalette::Window && HasOwnFrame(widget)) {
    behind = {RgbOf(ColourBehind(widget))};  // a see-through field shows its page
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
        Apply(static_cast<QWidget*>(watched));
        break;
      case QEvent::PaletteChange: {
        auto* widget = static_cast<QWidget*>(watched);
        Apply(widget);
        // A field that sets its own window colour for its frame hears of no change of the
        // colour behind it: its palette no longer takes that from its parent.
        for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
          if (HasOwnFrame(child)) Apply(child);
        break;
      }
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
