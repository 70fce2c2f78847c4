#include "ui/charcase.h"

#include <QLineEdit>
#include <QValidator>

namespace tarvola {

namespace {

// The line edit hands every new text to its validator before it takes it, and takes the
// validator's rewrite of the text in place of the original; nothing is ever refused.
class UpperCaseValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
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
};

}  // namespace

void SetUpperCase(QLineEdit* field) { field->setValidator(new UpperCaseValidator(field)); }

}  // namespace tarvola
