#include "ui/readabletext.h"

#include <QEvent>
#include <QPalette>

#include "core/contrast.h"

namespace tarvola {

namespace {

Rgb ToRgb(const QColor& c) {
  const QColor rgb = c.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}

// Lives as the widget's child; repaints the text whenever the widget's palette changes,
// which is how a change of the colour behind it (its parent's) reaches it.
class ReadableText final : public QObject {
 public:
  ReadableText(QWidget* widget, const QColor& designed) : QObject(widget), designed_(designed) {
    widget->installEventFilter(this);
    Apply(widget);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange) Apply(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  void Apply(QWidget* widget) {
    // The text is drawn straight on its page (labels draw no background, the fields let the
    // page show through): the page's colour is the widget's inherited window colour.
    const Rgb behind = ToRgb(widget->palette().color(QPalette::Window));
    const Rgb text = ReadableOn(ToRgb(designed_), behind);
    const QColor colour(text.r, text.g, text.b);
    QPalette p = widget->palette();
    if (p.color(QPalette::WindowText) == colour && p.color(QPalette::Text) == colour) return;
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);  // raises PaletteChange again, which then finds nothing to do
  }

  QColor designed_;
};

}  // namespace

void KeepReadable(QWidget* widget, const QColor& designed) { new ReadableText(widget, designed); }

}  // namespace tarvola
