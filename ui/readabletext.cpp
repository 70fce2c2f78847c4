#include "ui/readabletext.h"

#include <QEvent>
#include <QPalette>

#include "core/contrast.h"
#include "ui/palette.h"

namespace tarvola {

namespace {

// Lives as the widget's child; repaints the text whenever the widget's palette changes,
// which is how a change of the colour behind it (its parent's) reaches it.
class ReadableText final : public QObject {
 public:
  ReadableText(QWidget* widget, TColor designed) : QObject(widget), designed_(ToRgb(designed)) {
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
    const Rgb behind = RgbOf(widget->palette().color(QPalette::Window));
    const QColor colour = ToQColor(ReadableOn(designed_, behind));
    QPalette p = widget->palette();
    if (p.color(QPalette::WindowText) == colour && p.color(QPalette::Text) == colour) return;
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);  // raises PaletteChange again, which then finds nothing to do
  }

  Rgb designed_;
};

}  // namespace

void KeepReadable(QWidget* widget, TColor designed) { new ReadableText(widget, designed); }

}  // namespace tarvola
