#include "ui/dialogs/messageboxes.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace tarvola {

namespace {

QMessageBox::Icon QtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Error:
      return QMessageBox::Critical;
    case BoxIcon::Warning:
      return QMessageBox::Warning;
    case BoxIcon::Information:
      return QMessageBox::Information;
    case BoxIcon::Question:
      return QMessageBox::Question;
    case BoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// A box quoting a pasted megabyte would be far taller than any screen, and laying it out
// takes seconds; beyond this many characters the box shows the text's beginning and its end
// (where the sentence ends) around an ellipsis. The text itself is not changed.
constexpr qsizetype kLongestShownText = 2000;

QString ShownText(const QString& text, qsizetype longest) {
  if (text.size() <= longest) return text;
  qsizetype head = longest / 2;
  qsizetype tail = longest / 2;
  if (text.at(head - 1).isHighSurrogate()) --head;  // never half a character
  if (text.at(text.size() - tail).isLowSurrogate()) --tail;
  return text.left(head) + QString::fromUtf8(" … ") + text.right(tail);
}

// The box breaks its lines only between words; a pasted run of digits is one word, which
// made the box as wide as the screen and cut off the rest of its sentence. A zero-width space
// every so many characters of such a run lets its lines break there too.
constexpr int kLongestUnbrokenRun = 40;

QString Breakable(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / kLongestUnbrokenRun);
  int run = 0;
  for (const QChar c : text) {
    if (c.isSpace()) {
      run = 0;
    } else if (!c.isLowSurrogate()) {
      if (run == kLongestUnbrokenRun) {
        out += QChar(0x200B);
        run = 0;
      }
      ++run;
    }
    out += c;
  }
  return out;
}

// The text as shown: breakable, and short enough that its lines fit the work area's height
// at the width the box gives a long text (half the screen, 500 pixels at most, less its icon
// and margins); reckoned with room to spare for the title, the margins and the button.
QString FittedText(const QString& text, const QFont& font, const QRect& area) {
  const QFontMetrics metrics(font);
  const int line = metrics.height();
  const int width = std::max(10 * line, std::min(area.width() / 2, 500) - 6 * line);
  const int room = area.height() - 8 * line;
  for (qsizetype longest = kLongestShownText;; longest = longest * 2 / 3) {
    QString shown = Breakable(ShownText(text, longest));
    const int height =
        metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, shown).height();
    if (height <= room || longest < 100) return shown;
  }
}

}  // namespace

void QtMessageBoxes::Show(const BoxRequest& box, QWidget* owner) {
  // Parented to its owner so that a stay-on-top window keeps its boxes above itself; exec()
  // runs a nested event loop, so timers go on firing.
  QMessageBox dialog(QtIcon(box.icon), QString::fromStdString(box.caption), QString(),
                     QMessageBox::Ok, owner);
  // Long or not, the text's lines fit the work area, its end included.
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  dialog.setText(FittedText(QString::fromStdString(box.text), dialog.font(), area));
  // A box often quotes what the user typed: "<b>1</b>" or "&lt;" must read as typed.
  dialog.setTextFormat(Qt::PlainText);
  dialog.exec();
}

}  // namespace tarvola
