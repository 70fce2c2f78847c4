#pragma once
// The window's own icon, the pictures a window manager draws it from: the title bar and the
// task list (16 to 32 px), the window switcher (48 and 64), and the same on a screen of twice
// the density (up to 128). The larger sizes come from the desktop entry's icon theme; sending
// them with the window too would only cost the X server's memory.
//   ProgramWindowIcon().availableSizes() -> 16, 24, 32, 48, 64, 128 (each square)

#include <QIcon>

namespace tarvola {

QIcon ProgramWindowIcon();

}  // namespace tarvola
