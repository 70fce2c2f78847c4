/*
 * Builds the icon from square pictures in the program's resources, one file per size.
 */
#include "ui/app/windowicon.h"

#include <QSize>
#include <QString>

namespace tarvola {

QIcon ProgramWindowIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128})
    icon.addFile(QString(":/icons/tarvola-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace tarvola
