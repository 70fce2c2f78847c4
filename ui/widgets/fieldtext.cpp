#include "ui/widgets/fieldtext.h"

#include <QLineEdit>
#include <QString>
#include <algorithm>
#include <optional>

#include "ui/accessibility/quietnews.h"

namespace tarvola {

void WriteFieldText(QLineEdit* field, const QString& text) {
  if (field->text() == text) return;
  const int length = static_cast<int>(text.size());
  const int cursor = field->cursorPosition();
  const bool selected = field->hasSelectedText();
  const int start = field->selectionStart();
  const int end = start + static_cast<int>(field->selectedText().size());
  // The focused field is the reader's: each new text would be read out over everything else.
  std::optional<TQuietNews> quiet;
  if (field->hasFocus()) quiet.emplace(field, TQuietNews::Text | TQuietNews::Selection);
  field->setText(text);
  if (!selected) {
    field->setCursorPosition(std::min(cursor, length));
    return;
  }
  // A selection ends where the caret is: made from the right, the caret is at its start.
  const int from = std::min(start, length), to = std::min(end, length);
  if (cursor == start)
    field->setSelection(to, from - to);
  else
    field->setSelection(from, to - from);
}

}  // namespace tarvola
