#pragma once
// The window is designed in five faces that a Linux desktop does not have; each is mapped to
// the nearest installed face of the same kind, so the code keeps the designed names:
//   "MS Sans Serif", "Small Fonts", "Arial" -> Liberation Sans (then DejaVu Sans)
//   "MS Serif" -> Liberation Serif,  "OCR A Extended" -> Liberation Mono

namespace tarvola {

void InstallFontSubstitutes();

}  // namespace tarvola
