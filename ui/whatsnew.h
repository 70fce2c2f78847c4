#pragma once
// The help dialog: about, version notes and input examples. It is made once at start-up,
// after the main window, and only hidden between showings.

#include <QDialog>

namespace tarvola {

class TWhats_new : public QDialog {
  Q_OBJECT
 public:
  explicit TWhats_new(QWidget* parent = nullptr);
  ~TWhats_new() override;
};

// The dialog's one instance, null outside its lifetime.
extern TWhats_new* Whats_new;

}  // namespace tarvola
