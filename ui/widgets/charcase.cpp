#include "ui/widgets/charcase.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace tarvola {

namespace {

// The line edit hands every new text to its validator before it takes it, and takes the
// validator's rewrite of the text in place of the original; nothing is ever refused.
// A validator the field had before (the paste's line breaks dropped) runs first.
class UpperCaseValidator final : public QValidator {
 public:
  UpperCaseValidator(QLineEdit* field, const QValidator* inner)
      : QValidator(field), inner_(inner) {}
  State validate(QString& input, int& pos) const override {
    if (inner_) inner_->validate(input, pos);
    const QString upper = input.toUpper();
    if (upper != input) {
      // A letter may grow when capitalised ("ß" gives "SS"): keep the cursor after the same
      // letters it followed.
      if (upper.size() != input.size()) pos = static_cast<int>(input.left(pos).toUpper().size());
      input = upper;
    }
    return Acceptable;
  }
  void fixup(QString& input) const override { input = input.toUpper(); }

 private:
  QPointer<const QValidator> inner_;
};

}  // namespace

void SetUpperCase(QLineEdit* field) {
  field->setValidator(new UpperCaseValidator(field, field->validator()));
}

}  // namespace tarvola
