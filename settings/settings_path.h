#pragma once
// Where the settings file lies. Its home is beside the executable, named after it with ".INI"
// for its extension, so two copies of the program in different folders keep separate settings:
//
//   SettingsPathFor("/opt/t/Tarvola")     == "/opt/t/Tarvola.INI"
//   SettingsPathFor("/a.b/Tarvola")       == "/a.b/Tarvola.INI"   (the folder's "." is no
//                                                                  extension)
//   SettingsPathFor("x/Tarvola.exe")      == "x/Tarvola.INI"
//   ChangeFileExt("/x/.profile", ".INI")  == "/x/.INI"            (a leading "." starts the
//                                                                  extension)
//
// A program installed where its user cannot write (a package under /usr, a shared machine)
// keeps each user's settings in that user's configuration folder instead, the way programs
// in a protected folder get a per-user copy of their files on the system they come from:
//
//   beside file                          LocateSettings(...).file
//   exists, writable                     /opt/t/Tarvola.INI                  (the usual case)
//   absent, folder writable              /opt/t/Tarvola.INI
//   exists, cannot be replaced there     $XDG_CONFIG_HOME/Tarvola/Tarvola.INI, startingPoint
//                                        /opt/t/Tarvola.INI
//   absent, folder not writable          $XDG_CONFIG_HOME/Tarvola/Tarvola.INI
//   in a system folder (/usr, /bin,      $XDG_CONFIG_HOME/Tarvola/Tarvola.INI, whoever runs it,
//   /sbin), whatever its rights          root included; a file there is the starting point
//   no executable path (".INI")          $XDG_CONFIG_HOME/Tarvola/Tarvola.INI
//
// A file cannot be replaced there when it or its folder is write-protected, when the folder's
// sticky bit forbids renaming over it (another user's file in /tmp), or when it is no settings
// file at all: a pipe, a folder, a socket, or a file larger than kMaxSettingsFileBytes. Such a
// name is never a starting point either, nor is a link or a file that another user (not the
// administrator) owns in a folder others can write: what someone else may have planted there
// is never read as the user's settings.
//
// The per-user file is made on the first save (PrepareForSaving): its folder is created, and a
// read-only file beside the executable is copied there first, so a file that the administrator
// put beside the program serves every user as a starting point and keys added by hand survive.
// Until then the load reads that starting point (FileToRead). When the per-user file cannot be
// written either, the save reports "Unable to write to <per-user path>" as for any failed write.
//
// The file is marked hidden after every save (MarkHidden in settings/hidden_mark.h).

#include <string>
#include <string_view>

namespace tarvola {

// The path with the text from its last "." after the last separator replaced by extension;
// a name without "." gets the extension appended. Separators: "/" (and "\" and ":" on Windows).
std::string ChangeFileExt(std::string_view path, std::string_view extension);

std::string SettingsPathFor(std::string_view executablePath);

// The folder of the program's own files inside a user's configuration folder.
inline constexpr const char* kConfigFolderName = "Tarvola";

struct SettingsLocation {
  std::string file;           // read at start-up (once it exists) and written on closing
  std::string startingPoint;  // copied to file by the first save; "" for none
};

// besideFile is SettingsPathFor(the executable); configHome the user's configuration folder
// (UserConfigHome()). With no configuration folder known the file stays beside the executable.
SettingsLocation LocateSettings(const std::string& besideFile, const std::string& configHome);

// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute path, otherwise
// $HOME/.config (the home folder of the user's account when HOME is unset or relative); ""
// when none is known. On Windows: %APPDATA%, the user's roaming application data, when it is
// a full path.
std::string UserConfigHome();

// The file the load reads: the location's file once it exists, its starting point before.
std::string FileToRead(const SettingsLocation& location);

// Makes the file ready for its first save: creates its folder and copies the starting point
// into it when the file does not exist yet. Failures are left for the save itself to report.
void PrepareForSaving(const SettingsLocation& location);

}  // namespace tarvola
