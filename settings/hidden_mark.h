#pragma once
// The hidden mark that every save gives the settings file, so that it stays out of the way
// in a listing of the program's folder. The save ignores the result.
//
//   MarkHidden("/opt/t/Tarvola.INI") == 0      (the file exists)
//   MarkHidden("/no/such/file")      == ENOENT
//
// Windows: the file's attributes become exactly "hidden" (a read-only or archive mark is
// cleared); the result is 0 or the system's error code.
// Elsewhere there is no hidden attribute, and the usual way to hide a file, a leading "." in
// its name, would change the name the program looks for at start-up. The mark is therefore
// nothing there: the file is left exactly as the save wrote it (no mode change, no extended
// attribute that no file manager reads), and the result only tells whether the file exists,
// 0 or the errno value, as the Windows call would for a missing file.

#include <string>

namespace tarvola {

int MarkHidden(const std::string& path);

}  // namespace tarvola
