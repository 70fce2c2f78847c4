/*
 * Fills Qt's process-wide substitution table, which font matching consults when a requested family
 * is not installed.
 */
#include "ui/fonts.h"

#include <QFont>
#include <QStringList>

namespace tarvola {

void InstallFontSubstitutes() {
  // Order is preference: Arimo is tried only where Liberation Sans is missing.
  const QStringList sans{"Liberation Sans", "Arimo", "DejaVu Sans"};
  QFont::insertSubstitutions("MS Sans Serif", sans);
  QFont::insertSubstitutions("Small Fonts", sans);
  QFont::insertSubstitutions("Arial", sans);
  QFont::insertSubstitutions("MS Serif", {"Liberation Serif", "Tinos", "DejaVu Serif"});
  QFont::insertSubstitutions("OCR A Extended", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"});
}

}  // namespace tarvola
