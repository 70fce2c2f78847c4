// The text boundaries are computed here rather than by Qt: Qt 6.4's line edit (the only Qt
// Debian 12 has) loops for ever when asked for a word or a sentence at the end of its text.

#include "ui/accessibility/accessible_widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "ui/accessibility/colorgrid_accessible.h"

namespace tarvola {
namespace {

constexpr char kKeyBindingProperty[] = "tarvolaKeyBinding";

// The places where the items of one kind (characters, words, sentences) begin and end,
// 0 and the length included, in order. Each step of the finder moves forwards, and there are
// never more steps than characters.
std::vector<int> ItemBounds(const QString& text, QTextBoundaryFinder::BoundaryType type) {
  const int length = static_cast<int>(text.size());
  std::vector<int> bounds{0};
  QTextBoundaryFinder finder(type, text);
  finder.toStart();
  for (int step = 0; step <= length; ++step) {
    const qsizetype next = finder.toNextBoundary();
    if (next <= bounds.back() || next > length) break;
    const bool item = type != QTextBoundaryFinder::Word ||
                      (finder.boundaryReasons() &
                       (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
    if (item || next == length) bounds.push_back(static_cast<int>(next));
  }
  if (bounds.back() != length) bounds.push_back(length);
  return bounds;
}

enum class Where { At, Before, After };

// The item at, before or after offset in a one-line text. An offset past either end, or an
// item that does not exist (before the first, after the last, at the very end), is an empty
// range at the nearest end of the text; a line is the whole text.
QString TextItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                 Where where, int* start, int* end) {
  const int length = static_cast<int>(text.size());
  auto empty = [&](int at) {
    *start = *end = at;
    return QString();
  };
  if (offset < 0) return empty(0);
  if (offset > length) return empty(length);
  QTextBoundaryFinder::BoundaryType type;
  switch (boundary) {
    case QAccessible::CharBoundary:
      type = QTextBoundaryFinder::Grapheme;
      break;
    case QAccessible::WordBoundary:
      type = QTextBoundaryFinder::Word;
      break;
    case QAccessible::SentenceBoundary:
      type = QTextBoundaryFinder::Sentence;
      break;
    default:  // a line, a paragraph, no boundary: the field's one line
      if (where == Where::Before) return empty(0);
      if (where == Where::After) return empty(length);
      *start = 0;
      *end = length;
      return text;
  }
  const std::vector<int> bounds = ItemBounds(text, type);
  // The item holding offset is [bounds[i], bounds[i + 1]); at the very end there is none.
  const auto above = std::upper_bound(bounds.begin(), bounds.end(), offset);
  const auto i = static_cast<std::size_t>(above - bounds.begin()) - 1;
  std::size_t item = i;  // the item asked for, as an index into bounds
  if (where == Where::Before) {
    if (i == 0) return empty(0);
    item = i - 1;
  } else if (where == Where::After) {
    if (offset == length || i + 2 >= bounds.size()) return empty(length);
    item = i + 1;
  } else if (offset == length) {
    return empty(length);
  }
  *start = bounds[item];
  *end = bounds[item + 1];
  return text.mid(*start, *end - *start);
}

QString CssRgb(const QColor& colour) {
  return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

class TFieldAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
 public:
  explicit TFieldAccessible(QWidget* field) : QAccessibleWidget(field, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
  bool Echoed() const { return Field()->echoMode() == QLineEdit::Normal; }
  // What a reader may read: nothing of a field that hides its text.
  QString Shown() const { return Echoed() ? Field()->text() : QString(); }

  QString text(QAccessible::Text t) const override {
    QString str;
    if (t == QAccessible::Value) {
      if (Echoed())
        str = Field()->text();
      else if (Field()->echoMode() != QLineEdit::NoEcho)
        str = QString(Field()->text().size(), QLatin1Char('*'));
    }
    if (str.isEmpty()) str = QAccessibleWidget::text(t);
    if (str.isEmpty() && t == QAccessible::Description) str = Field()->placeholderText();
    return str;
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    if (!Field()->isReadOnly()) Field()->setText(text);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = Field()->isReadOnly();
    s.editable = !s.readOnly;
    s.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // Text.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
    *startOffset = Field()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
  }
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Field()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return Field()->cursorPosition(); }
  void setCursorPosition(int position) override { Field()->setCursorPosition(position); }

  QString text(int startOffset, int endOffset) const override {
    const QString shown = Shown();
    const int length = static_cast<int>(shown.size());
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset < 0 ? length : endOffset, startOffset, length);
    return shown.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }

  // -1 stands for the end of the text and -2 for the caret, as the layer's callers use them.
  int Resolved(int offset) const {
    if (offset == -1) return characterCount();
    if (offset == -2) return cursorPosition();
    return offset;
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override {
    return TextItem(Shown(), Resolved(offset), boundaryType, Where::Before, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override {
    return TextItem(Shown(), Resolved(offset), boundaryType, Where::After, startOffset, endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override {
    return TextItem(Shown(), Resolved(offset), boundaryType, Where::At, startOffset, endOffset);
  }

  // A field has one format: one run from the start to the end of its text, whatever the offset.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    const QFont font = Field()->font();
    QStringList parts;
    parts << QStringLiteral("font-family:\"%1\"").arg(font.family());
    if (font.pointSizeF() > 0)
      parts << QStringLiteral("font-size:%1pt").arg(font.pointSizeF());
    else
      parts << QStringLiteral("font-size:%1pt").arg(QFontInfo(font).pointSizeF());
    if (font.bold()) parts << QStringLiteral("font-weight:bold");
    if (font.italic()) parts << QStringLiteral("font-style:italic");
    const QPalette& palette = Field()->palette();
    parts << QStringLiteral("color:") + CssRgb(palette.color(QPalette::Text));
    parts << QStringLiteral("background-color:") + CssRgb(palette.color(QPalette::Base));
    return parts.join(QLatin1Char(';'));
  }

  // Where a character is drawn: measured from the caret, which knows how far the text scrolled.
  QRect characterRect(int offset) const override {
    const QString shown = Field()->displayText();
    if (offset < 0 || offset > shown.size()) return {};
    const QFontMetrics metrics(Field()->font());
    const QRect caret = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int cursor = Field()->cursorPosition();
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursor));
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.mid(offset, 1)) : 1;
    return QRect(Field()->mapToGlobal(QPoint(x, caret.top())), QSize(width, caret.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Field()->mapFromGlobal(point);
    if (!Field()->rect().contains(local)) return -1;
    return Field()->cursorPositionAt(local);
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    Field()->setCursorPosition(endIndex);
    Field()->setCursorPosition(startIndex);
  }

  // Editable text: a reader edits as the user does, and never a read-only field.
  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, QString());
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (Field()->isReadOnly()) return;
    const QString old = Field()->text();
    const int length = static_cast<int>(old.size());
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, startOffset, length);
    Field()->setText(QString(old).replace(startOffset, endOffset - startOffset, text));
  }
};

// A list with a text part: its children are the drop-down and the text part, as Qt has them.
class TListAccessible : public QAccessibleWidget {
 public:
  explicit TListAccessible(QWidget* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }

  int childCount() const override { return List()->lineEdit() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(List()->view());
    if (index == 1 && List()->lineEdit())
      return QAccessible::queryAccessibleInterface(List()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QLineEdit* edit = List()->lineEdit();
    if (edit && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
      return child(1);
    return nullptr;
  }
  // The list passes its focus on to its text part, which the reader follows.
  QAccessibleInterface* focusChild() const override {
    return List()->lineEdit() ? child(1) : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value)
      return List()->lineEdit() ? List()->lineEdit()->text() : List()->currentText();
    if (t == QAccessible::Accelerator)
      return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = List()->view()->isVisible();
    s.editable = List()->isEditable();
    return s;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  QString localizedActionDescription(const QString& action) const override {
    if (action == showMenuAction() || action == pressAction())
      return QComboBox::tr("Open the combo box selection popup");
    return QAccessibleWidget::localizedActionDescription(action);
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      if (List()->view()->isVisible())
        List()->hidePopup();
      else
        List()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

// A push button of the main window as Qt tells it, and the key of the hidden menu that presses
// it from anywhere.
class TButtonAccessible : public QAccessibleWidget {
 public:
  explicit TButtonAccessible(QWidget* button) : QAccessibleWidget(button, QAccessible::Button) {
    addControllingSignal(QStringLiteral("clicked(bool)"));
  }
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

  QAccessible::Role role() const override {
    return Button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
  }
  QString text(QAccessible::Text t) const override {
    QString str = QAccessibleWidget::text(t);
    if (str.isEmpty() && t == QAccessible::Name) str = Button()->text().remove(QLatin1Char('&'));
    return str;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = Button()->isCheckable();
    s.checked = Button()->isChecked();
    s.pressed = Button()->isDown();
    if (auto* push = qobject_cast<QPushButton*>(Button()); push && push->isDefault())
      s.defaultButton = true;
    return s;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (Button()->isEnabled()) names << (Button()->isCheckable() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (!Button()->isEnabled()) return;
    // As a click of the user's: after the reader's call has its answer.
    if (action == pressAction() || action == toggleAction())
      Button()->animateClick();
    else
      QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action != pressAction() && action != toggleAction()) return {};
    const auto key = Button()->property(kKeyBindingProperty).value<QKeySequence>();
    return key.isEmpty() ? QStringList{} : QStringList{key.toString(QKeySequence::PortableText)};
  }
};

bool Inherits(const QObject* object, const char* className) {
  return object && object->inherits(className);
}

QAccessibleInterface* WidgetFactory(const QString& key, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (key == QLatin1String("QLineEdit")) return new TFieldAccessible(widget);
  if (key == QLatin1String("tarvola::TComboBox")) return new TListAccessible(widget);
  if (key == QLatin1String("QPushButton") && Inherits(widget->window(), "tarvola::TMainForm"))
    return new TButtonAccessible(widget);
  if (key == QLatin1String("tarvola::TMainForm"))
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (key == QLatin1String("tarvola::TTabSheet"))
    return new QAccessibleWidget(widget, QAccessible::Pane);
  if (key == QLatin1String("QStackedWidget") &&
      Inherits(widget->parentWidget(), "tarvola::TPageControl"))
    return new QAccessibleWidget(widget, QAccessible::Client);
  return nullptr;
}

}  // namespace

void InstallWidgetAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&WidgetFactory);
    InstallColorGridAccessibility();
    return true;
  }();
  (void)installed;
}

void SetAccessibleKeyBinding(QWidget* button, const QKeySequence& key) {
  button->setProperty(kKeyBindingProperty, QVariant::fromValue(key));
}

}  // namespace tarvola
