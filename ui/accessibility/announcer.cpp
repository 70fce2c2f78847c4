#include "ui/accessibility/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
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
  if (key == QLatin1String("tarvola::TAnnouncement") && object && object->isWidgetType())
    return new TAnnouncementAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

TAnnouncement* NoteOf(QWidget* window) {
  auto* note = window->findChild<TAnnouncement*>(QString(), Qt::FindDirectChildrenOnly);
  return note ? note : new TAnnouncement(window);
}

// Each result with the text it had when last looked at; looked at once the handler that
// changed it is over, so a result cleared and written again in one handler is no change.
class TResultWatcher : public QObject {
 public:
  TResultWatcher(QWidget* window, std::initializer_list<QLineEdit*> results) : QObject(window) {
    for (QLineEdit* field : results) {
      results_.emplace_back(field, field->text());
      connect(field, &QLineEdit::textChanged, this, &TResultWatcher::Changed);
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
    for (auto& [field, seen] : results_) {
      if (!field || field->text() == seen) continue;
      seen = field->text();
      // The user's input: the focus is on another control of the result's window.
      const QWidget* focus = QApplication::focusWidget();
      if (boxShown || seen.isEmpty() || !field->isVisible() || !focus || focus == field ||
          focus->window() != field->window())
        continue;
      Announce(field, seen);
    }
  }

  std::vector<std::pair<QPointer<QLineEdit>, QString>> results_;
  bool pending_ = false;
  int boxesAtLastLook_ = Application ? Application->BoxesShown() : 0;
};

}  // namespace

TAnnouncement::TAnnouncement(QWidget* window) : QWidget(window) {
  static const bool installed = [] {
    QAccessible::installFactory(&AnnouncementFactory);
    return true;
  }();
  (void)installed;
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

void AnnounceResults(QWidget* window, std::initializer_list<QLineEdit*> results) {
  NoteOf(window);
  new TResultWatcher(window, results);
}

}  // namespace tarvola
