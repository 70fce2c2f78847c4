#pragma once
// The window is designed in five faces that a Linux desktop does not have; each is mapped to
// the nearest installed face of the same kind, so the code keeps the designed names:
//   "MS Sans Serif", "Small Fonts", "Arial" -> Liberation Sans (then Arimo, DejaVu Sans)
//   "MS Serif" -> Liberation Serif,  "OCR A Extended" -> Liberation Mono
//
//   QFont font{InstalledFamily("MS Sans Serif")};   // "Liberation Sans" on most desktops
// Widgets should be given the installed family: a designed name resolves to the same face
// through the substitutes, but Qt then builds the fallback lists of both names, the largest
// single cost of start-up.

#include <QString>

namespace tarvola {

// Registers the substitutes above, for any font still named by its designed face.
void InstallFontSubstitutes();

// The first installed family standing in for a designed face, looked up once per face; the
// designed name itself when none of its stand-ins is installed (Qt's own fallback then picks a
// face) or when the name is not one of the five.
QString InstalledFamily(const char* designed);

}  // namespace tarvola
