#pragma once
// Where the settings file lies: beside the executable, named after it, with ".INI" for its
// extension, so two copies of the program in different folders keep separate settings.
//
//   SettingsPathFor("/opt/t/Tarvola")     == "/opt/t/Tarvola.INI"
//   SettingsPathFor("/a.b/Tarvola")       == "/a.b/Tarvola.INI"   (the folder's "." is no
//   extension) SettingsPathFor("x/Tarvola.exe")      == "x/Tarvola.INI"
//   ChangeFileExt("/x/.profile", ".INI")  == "/x/.INI"            (a leading "." starts the
//   extension)
//
// The file is marked hidden after every save (MarkHidden in settings/hidden_mark.h).

#include <string>
#include <string_view>

namespace tarvola {

// The path with the text from its last "." after the last separator replaced by extension;
// a name without "." gets the extension appended. Separators: "/" (and "\" and ":" on Windows).
std::string ChangeFileExt(std::string_view path, std::string_view extension);

std::string SettingsPathFor(std::string_view executablePath);

}  // namespace tarvola
