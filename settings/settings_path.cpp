#include "settings/settings_path.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/file_replace.h"
#include "settings/file_system.h"

namespace tarvola {

namespace {

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

bool Writable(const std::string& path) { return files::MayWrite(path); }

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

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
  const std::string name = std::filesystem::path(besideFile).filename().string();
  return {configHome + "/" + kConfigFolderName + "/" + name,
          besideExists ? besideFile : std::string()};
}

std::string UserConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (IsAbsolute(xdg)) return xdg;
  const char* home = std::getenv("HOME");
#ifndef _WIN32
  if (!IsAbsolute(home)) {  // the account's own home folder
    const passwd* account = ::getpwuid(::geteuid());
    home = account != nullptr ? account->pw_dir : nullptr;
  }
#endif
  return IsAbsolute(home) ? std::string(home) + "/.config" : std::string();
}

std::string FileToRead(const SettingsLocation& location) {
  if (location.startingPoint.empty() || Exists(location.file)) return location.file;
  return location.startingPoint;
}

void PrepareForSaving(const SettingsLocation& location) {
  if (Exists(location.file)) return;
  std::error_code ignored;
  std::filesystem::create_directories(FolderOf(location.file), ignored);
  if (!location.startingPoint.empty()) CopyFileIfAbsent(location.startingPoint, location.file);
}

}  // namespace tarvola
