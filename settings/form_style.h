#pragma once
// The main window's style, as the settings file keeps it under "FormStyle" and the window
// applies it: normal, or above every window that is not itself on top.

namespace tarvola {

enum TFormStyle : int { fsNormal = 0, fsStayOnTop = 3 };

}  // namespace tarvola
