#include "ui/whatsnew.h"

namespace tarvola {

TWhats_new* Whats_new = nullptr;

// To be filled with the dialog's pages and its OK button.
TWhats_new::TWhats_new(QWidget* parent) : QDialog(parent) {
  Whats_new = this;
  setObjectName("Whats_new");
}

TWhats_new::~TWhats_new() {
  if (Whats_new == this) Whats_new = nullptr;
}

}  // namespace tarvola
