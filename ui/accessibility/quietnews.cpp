#include "ui/accessibility/quietnews.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace tarvola {
namespace {

TQuietNews* innermost = nullptr;

// The focus change from the first field's focus news to the application's word that the focus
// has moved; the focus news of the field that took it comes after that word, and goes out.
class TFocusChangeQuiet : public QObject {
 public:
  explicit TFocusChangeQuiet(QApplication* application) : QObject(application) {
    application->installEventFilter(this);
    connect(application, &QApplication::focusChanged, this, &TFocusChangeQuiet::End);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
    // A list hands its focus events straight to its text part.
    QObject* field = watched;
    if (auto* list = qobject_cast<QComboBox*>(watched)) field = list->lineEdit();
    if (qobject_cast<QLineEdit*>(field)) {
      if (quiet_) {
        quiet_->Add(field);
      } else {
        quiet_.emplace(field, TQuietNews::Selection);
        // A focus change that ends without the application's word (a drop-down opening)
        // ends here, before any other input.
        QTimer::singleShot(0, this, &TFocusChangeQuiet::End);
      }
    }
    return false;
  }

 private:
  void End() { quiet_.reset(); }

  std::optional<TQuietNews> quiet_;
};

}  // namespace

TQuietNews::TQuietNews(QObject* field, int kinds)
    : fields_{field}, kinds_(kinds), outer_(innermost), previous_(nullptr) {
  previous_ = QAccessible::installUpdateHandler(&TQuietNews::Handle);
  innermost = this;
}

TQuietNews::~TQuietNews() {
  innermost = outer_;
  QAccessible::installUpdateHandler(previous_);
}

void TQuietNews::Add(QObject* field) { fields_.emplace_back(field); }

bool TQuietNews::Drops(const QAccessibleEvent* event) const {
  const bool mine =
      std::any_of(fields_.begin(), fields_.end(),
                  [event](const QPointer<QObject>& f) { return f && f.data() == event->object(); });
  if (!mine) return false;
  switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
      return (kinds_ & Text) != 0;
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
      return (kinds_ & Selection) != 0;
    default:
      return false;
  }
}

void TQuietNews::Handle(QAccessibleEvent* event) {
  TQuietNews* scope = innermost;
  if (!scope) return;
  if (scope->Drops(event)) return;
  // On, as if this scope were not there: to the scope outside it, or to whoever took the news
  // before the first (Qt hands it to the platform bridge when no one has).
  innermost = scope->outer_;
  QAccessible::installUpdateHandler(scope->previous_);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&TQuietNews::Handle);
  innermost = scope;
}

void KeepFocusSelectionQuiet() {
  static QPointer<TFocusChangeQuiet> installed;
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!installed && application) installed = new TFocusChangeQuiet(application);
}

}  // namespace tarvola
