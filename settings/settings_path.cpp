#include "settings/settings_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/file_replace.h"
#include "settings/file_system.h"
#ifdef _WIN32
#include "settings/wide_path.h"
#endif

namespace tarvola {

namespace {

#ifdef _WIN32

// Windows: paths are UTF-8 in the program and UTF-16 to the system (settings/wide_path.h);
// std::filesystem would take a narrow path in the code page of the user's language instead,
// and "\" parts a path as "/" does.

bool Exists(const std::string& path) {
  const std::wstring wide = WidePath(path);
  return !wide.empty() && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::size_t NameStart(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\:");
  return separator == std::string::npos ? 0 : separator + 1;
}

std::string FolderOf(const std::string& path) {
  std::string folder = path.substr(0, NameStart(path));
  // "C:\" and "\" stay whole: they name the root, not the current folder.
  if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\') &&
      folder[folder.size() - 2] != ':')
    folder.pop_back();
  return folder.empty() ? "." : folder;
}

std::string NameOf(const std::string& path) { return path.substr(NameStart(path)); }

// "C:\x", "C:/x" and "\\server\share" are absolute; "x", "C:x" and "\x" depend on the
// current folder.
template <class Text>
bool IsAbsolute(const Text& path) {
  auto separator = [](auto c) { return c == '\\' || c == '/'; };
  if (path.size() >= 3 && path[1] == ':' && separator(path[2])) return true;
  return path.size() >= 2 && separator(path[0]) && separator(path[1]);
}

// Windows keeps no owner or sticky bit that would forbid a rename the folder's rights allow.
bool StickyForbidsRename(const files::FileInfo&, const files::FileInfo&) { return false; }

// Programs under Program Files are kept from writing there by the folder's own rights.
bool InSystemLocation(const std::string&) { return false; }

#else

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string NameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }
bool IsAbsolute(const std::string& path) { return IsAbsolute(path.c_str()); }

// In a folder with the sticky bit (/tmp, a shared 1777 folder) only the file's owner, the
// folder's owner or the administrator may rename over a file.
bool StickyForbidsRename(const files::FileInfo& folder, const files::FileInfo& file) {
  return (folder.mode & S_ISVTX) != 0 && !file.own && !folder.own && ::geteuid() != 0;
}

// The folders the system's packages install programs into, which belong to the system and
// never to one user's settings: whoever runs a program there (root included, who could
// write there) keeps the settings in a configuration folder of their own.
bool InSystemLocation(const std::string& path) {
  const std::string normal = std::filesystem::path(path).lexically_normal().string();
  for (const char* folder : {"/usr/", "/bin/", "/sbin/"})
    if (normal.starts_with(folder)) return true;
  return false;
}

#endif

bool Writable(const std::string& path) { return files::MayWrite(path); }

// The name is taken, by a file or by a link (even one whose target is missing).
bool NameTaken(const std::string& path) { return files::InfoOfName(path).has_value(); }

// What the name beside the executable is good for.
struct BesideUse {
  bool replaceable = false;    // a save can put a new file in its place there
  bool startingPoint = false;  // a file of settings the user may start from
};

// A save replaces the file (the end of the user's own links) by renaming a new copy over it,
// so the file must be writable, its folder too, and the rename allowed there. Only a regular
// file within the settings' size limit is a settings file: a pipe, a folder, a socket or a
// larger file in its place is read as empty and cannot be replaced. A file another user (not
// the administrator) owns in a folder others can write may have been planted there, as a link
// may: it is neither replaced nor read, and the user's own copy starts afresh.
BesideUse UseOf(const std::string& besideFile) {
  if (!NameTaken(besideFile)) return {Writable(FolderOf(besideFile)), false};
  const std::optional<std::string> target = SettingsFileTarget(besideFile);
  if (!target) return {};  // a link another user planted
  const std::string folder = FolderOf(*target);
  const std::optional<files::FileInfo> file = files::InfoOfName(*target);
  if (!file) return {Writable(folder), false};  // the user's link to a file not made yet
  const std::optional<files::FileInfo> place = files::InfoOfName(folder);
  const bool settingsFile = file->regular && file->size <= kMaxSettingsFileBytes;
  const bool planted = !file->ownOrAdministrators && place && place->writableByOthers;
  const bool renamable = place && !StickyForbidsRename(*place, *file);
  return {settingsFile && !planted && renamable && Writable(*target) && Writable(folder),
          settingsFile && !planted};
}

}  // namespace

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
#ifdef _WIN32
  constexpr std::string_view kDelimiters = ".\\/:";
#else
  constexpr std::string_view kDelimiters = "./";
#endif
  std::size_t last = path.find_last_of(kDelimiters);
  std::string_view stem =
      last != std::string_view::npos && path[last] == '.' ? path.substr(0, last) : path;
  std::string result(stem);
  result.append(extension);
  return result;
}

std::string SettingsPathFor(std::string_view executablePath) {
  return ChangeFileExt(executablePath, ".INI");
}

SettingsLocation LocateSettings(const std::string& besideFile, const std::string& configHome) {
  // A relative path (".INI" from an executable path that came back empty, as it does in a
  // folder deeper than the system's path limit) names no place beside the executable.
  const bool known = IsAbsolute(besideFile);
  const std::string own =
      configHome.empty()
          ? std::string()
          : configHome + "/" + kConfigFolderName + "/" +
                (known ? NameOf(besideFile) : kConfigFolderName + std::string(".INI"));
  if (!known) return {own, {}};
  const BesideUse use = UseOf(besideFile);
  const bool system = InSystemLocation(besideFile);
  if (use.replaceable && !system) return {besideFile, {}};
  // With no configuration folder known, a program of the user's own keeps its file beside it;
  // one in a system folder has nowhere to save ("" is never written).
  if (own.empty()) return {system ? std::string() : besideFile, {}};
  return {own, use.startingPoint ? besideFile : std::string()};
}

#ifdef _WIN32

std::string UserConfigHome() {
  // The user's roaming application data, where Windows programs keep their settings.
  const wchar_t* appData = _wgetenv(L"APPDATA");
  if (appData == nullptr || !IsAbsolute(std::wstring(appData))) return {};
  return Utf8Path(appData);
}

#else

std::string UserConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (IsAbsolute(xdg)) return xdg;
  const char* home = std::getenv("HOME");
  if (!IsAbsolute(home)) {  // the account's own home folder
    const passwd* account = ::getpwuid(::geteuid());
    home = account != nullptr ? account->pw_dir : nullptr;
  }
  return IsAbsolute(home) ? std::string(home) + "/.config" : std::string();
}

#endif

std::string FileToRead(const SettingsLocation& location) {
  if (location.startingPoint.empty() || Exists(location.file)) return location.file;
  return location.startingPoint;
}

void PrepareForSaving(const SettingsLocation& location) {
  if (location.file.empty() || Exists(location.file)) return;
  files::MakeFolders(FolderOf(location.file));
  if (!location.startingPoint.empty()) CopyFileIfAbsent(location.startingPoint, location.file);
}

}  // namespace tarvola
