// The window's settings: applied from the settings file at creation, written on closing.
// To be filled: reading and writing Tarvola.INI. Until then the window takes the defaults
// that an empty settings file gives.

#include "ui/mainform.h"

namespace tarvola {

void TMainForm::LoadSettings() {
  SetBounds(0, 0, 777, 129);
  SetAlign(alTop);
}

void TMainForm::FormClose(QObject*, TCloseAction&) {}

}  // namespace tarvola
