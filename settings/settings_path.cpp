#include "settings/settings_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <pwd.h>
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
bool IsAbsolute(const std::wstring& path) {
  if (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) return true;
  return path.size() >= 2 && (path[0] == L'\\' || path[0] == L'/') &&
         (path[1] == L'\\' || path[1] == L'/');
}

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

#endif

bool Writable(const std::string& path) { return files::MayWrite(path); }

// Whether a save can replace the file beside the executable where it lies: the file (the end
// of the user's own links) writable and its folder too, since every save renames a new copy
// over it. A link another user planted is no place to save at all.
bool Replaceable(const std::string& besideFile) {
  const std::optional<std::string> target = SettingsFileTarget(besideFile);
  if (!target) return false;
  if (Exists(*target) && !Writable(*target)) return false;
  return Writable(FolderOf(*target));
}

// The name is taken, by a file or by a link (even one whose target is missing).
bool NameTaken(const std::string& path) { return files::InfoOfName(path).has_value(); }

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
  const bool besideExists = NameTaken(besideFile);
  const bool usable = besideExists ? Replaceable(besideFile) : Writable(FolderOf(besideFile));
  if (usable || configHome.empty()) return {besideFile, {}};
  return {configHome + "/" + kConfigFolderName + "/" + NameOf(besideFile),
          besideExists ? besideFile : std::string()};
}

#ifdef _WIN32

std::string UserConfigHome() {
  // The user's roaming application data, where Windows programs keep their settings.
  const wchar_t* appData = _wgetenv(L"APPDATA");
  if (appData == nullptr || !IsAbsolute(appData)) return {};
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
  if (Exists(location.file)) return;
  files::MakeFolders(FolderOf(location.file));
  if (!location.startingPoint.empty()) CopyFileIfAbsent(location.startingPoint, location.file);
}

}  // namespace tarvola
