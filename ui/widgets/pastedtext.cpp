#include "ui/widgets/pastedtext.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <algorithm>

namespace tarvola {

bool IsLineBreak(QChar c) {
  return c == '\n' || c == '\r' || c == QChar(0x0085) || c == QChar(0x2028) || c == QChar(0x2029);
}

namespace {

// The line edit hands every new text to its validator before it takes it, and takes the
// validator's rewrite in place of the original. The inserted part is what lies between the
// part the old and new texts share at their start and the part they share at their end.
class PastedLineBreaks final : public QValidator {
 public:
  PastedLineBreaks(QLineEdit* field, const QValidator* inner)
      : QValidator(field), inner_(inner), last_(field->text()) {
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
  }

  State validate(QString& input, int& pos) const override {
    if (std::any_of(input.cbegin(), input.cend(), IsLineBreak)) Trim(input, pos);
    return inner_ ? inner_->validate(input, pos) : Acceptable;
  }
  void fixup(QString& input) const override {
    if (inner_) inner_->fixup(input);
  }

 private:
  void Trim(QString& input, int& pos) const {
    qsizetype start = 0;
    const qsizetype shared = std::min(input.size(), last_.size());
    while (start < shared && input[start] == last_[start]) ++start;
    qsizetype end = input.size();
    while (end > start && input.size() - end < last_.size() - start &&
           input[end - 1] == last_[last_.size() - (input.size() - end) - 1])
      --end;
    // [start, end) was inserted: its line breaks at either end go.
    qsizetype first = start;
    while (first < end && IsLineBreak(input[first])) ++first;
    qsizetype last = end;
    while (last > first && IsLineBreak(input[last - 1])) --last;
    if (first == start && last == end) return;
    const auto before = static_cast<qsizetype>(pos);
    input.remove(last, end - last);
    input.remove(start, first - start);
    // The cursor keeps its place among the characters that stay.
    qsizetype moved = before;
    if (before > last) moved -= std::min(before, end) - last;
    if (before > start) moved -= std::min(before, first) - start;
    pos = static_cast<int>(moved);
  }

  QPointer<const QValidator> inner_;
  QString last_;
};

}  // namespace

void DropPastedLineBreaks(QLineEdit* field) {
  field->setValidator(new PastedLineBreaks(field, field->validator()));
}

}  // namespace tarvola
