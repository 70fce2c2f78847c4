#include "ui/accessibility/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

#include "ui/app/application.h"
#include "ui/app/seams.h"

namespace tarvola {
namespace {

// The notification is never drawn, yet shows to the reader whenever it tells something.
class TAnnouncementAccessible : public QAccessibleWidget {
 public:
  explicit TAnnouncementAccessible(QWidget* note)
      : QAccessibleWidget(note, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<TAnnouncement*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = !widget()->window()->isVisible();
    s.offscreen = false;
    s.focusable = false;
    return s;
  }
  QRect rect() const override {
    const QWidget* window = widget()->window();
    return QRect(window->mapToGlobal(QPoint(0, 0)), QSize(1, 1));
  }
};

QAccessibleInterface* AnnouncementFactory(const QString& key, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (key == QLatin1String("tarvola::TAnnouncement"))
    return new TAnnouncementAccessible(static_cast<QWidget*>(object));
  if (key == QLatin1String("tarvola::TStatusLine"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
  return nullptr;
}

TAnnouncement* NoteOf(QWidget* window) {
  auto* line = window->findChild<TStatusLine*>(QString(), Qt::FindDirectChildrenOnly);
  if (!line) line = new TStatusLine(window);
  auto* note = line->findChild<TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
  return note ? note : new TAnnouncement(line);
}

// What a list or a label shows.
QString ShownText(const QWidget* widget) {
  if (const auto* list = qobject_cast<const QComboBox*>(widget)) return list->currentText();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  return {};
}

// Each result with the text it had when last looked at; looked at once the handler that
// changed it is over, so a result cleared and written again in one handler is no change.
class TResultWatcher : public QObject {
 public:
  TResultWatcher(QWidget* window, std::initializer_list<ToldResult> results) : QObject(window) {
    for (const ToldResult& result : results) {
      Watched watched{result.field, {result.unit.begin(), result.unit.end()}, {}};
      watched.seen = Spoken(result.field, watched.unit);
      results_.push_back(std::move(watched));
      connect(result.field, &QLineEdit::textChanged, this, &TResultWatcher::Changed);
    }
  }

 private:
  void Changed() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, &TResultWatcher::LookAtResults);
  }
  void LookAtResults() {
    pending_ = false;
    // A box that came up since the last look has been heard: the results it went with are not.
    const int boxes = Application ? Application->BoxesShown() : 0;
    const bool boxShown = boxes != boxesAtLastLook_;
    boxesAtLastLook_ = boxes;
    for (Watched& result : results_) {
      QLineEdit* field = result.field;
      if (!field) continue;
      const QString spoken = Spoken(field, result.unit);
      if (spoken == result.seen) continue;
      result.seen = spoken;
      // The user's input: the focus is on another control of the result's window.
      const QWidget* focus = QApplication::focusWidget();
      if (boxShown || field->text().isEmpty() || !field->isVisible() || !focus || focus == field ||
          focus->window() != field->window())
        continue;
      Announce(field, spoken);
    }
  }

  // The result's text and then its unit's, "5000 м."; an empty result says nothing.
  static QString Spoken(const QLineEdit* field, const std::vector<QPointer<QWidget>>& unit) {
    if (field->text().isEmpty()) return {};
    QString units;
    for (const QPointer<QWidget>& part : unit)
      if (part) units += ShownText(part);
    return units.isEmpty() ? field->text() : field->text() + QLatin1Char(' ') + units;
  }

  struct Watched {
    QPointer<QLineEdit> field;
    std::vector<QPointer<QWidget>> unit;
    QString seen;
  };
  std::vector<Watched> results_;
  bool pending_ = false;
  int boxesAtLastLook_ = Application ? Application->BoxesShown() : 0;
};

void InstallAnnouncementAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&AnnouncementFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace

TAnnouncement::TAnnouncement(QWidget* line) : QWidget(line) {
  InstallAnnouncementAccessibility();
  setObjectName("Announcement");
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Never shown: the reader learns of it only through Say.
  setVisible(false);
}

void TAnnouncement::Say(const QString& text) {
  text_ = text;
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  CurrentSeams().accessibilityEvents(&shown);
}

void Announce(QWidget* widget, const QString& text) {
  if (!widget || text.isEmpty()) return;
  QWidget* window = widget->window();
  if (!window->isActiveWindow() || QApplication::activeModalWidget()) return;
  NoteOf(window)->Say(text);
}

TStatusLine::TStatusLine(QWidget* window) : QWidget(window) {
  InstallAnnouncementAccessibility();
  setObjectName("StatusLine");
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setVisible(false);
}

void AnnounceResults(QWidget* window, std::initializer_list<ToldResult> results) {
  NoteOf(window);
  new TResultWatcher(window, results);
}

}  // namespace tarvola
