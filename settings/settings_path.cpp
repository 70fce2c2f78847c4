#include "settings/settings_path.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/file_replace.h"

namespace tarvola {

namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// Whether this process may write there, judged by its effective ids as the save will be; a
// read-only mount counts as not writable.
bool Writable(const std::string& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// The folder of the program's own files inside a user's configuration folder.
constexpr const char* kConfigFolderName = "Tarvola";

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Writes the starting point's bytes under a temporary name and links it in place only when no
// file has appeared there meanwhile (another copy of the program saving first), so the copy is
// never seen half-written and never replaces a file.
void CopyIfAbsent(const std::string& from, const std::string& to) {
  const std::string bytes = ReadWholeFile(from);
  if (bytes.empty()) return;  // nothing to start from: the save makes a new file
  // Named as the save's own temporary files are, so a copy killed part way is removed at the
  // next start like theirs (RemoveStaleTemporaryFiles).
  const std::filesystem::path target(to);
  // Appended piece by piece: g++ 12 at -O3 takes "." + a string for an overlapping copy.
  std::string name = ".";
  name += target.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += "-0.tmp";
  const std::string temporary = (target.parent_path() / name).string();
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool complete = written == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  // A file that another copy of the program made meanwhile stays: the link then fails. A
  // folder that holds no links (a FAT stick) takes the copy by renaming instead.
  if (complete && ::link(temporary.c_str(), to.c_str()) != 0 && errno != EEXIST && !Exists(to) &&
      ::rename(temporary.c_str(), to.c_str()) == 0)
    return;
  ::unlink(temporary.c_str());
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
  const bool besideExists = Exists(besideFile);
  const bool usable = besideExists ? Writable(besideFile) : Writable(FolderOf(besideFile));
  if (usable || configHome.empty()) return {besideFile, {}};
  const std::string name = std::filesystem::path(besideFile).filename().string();
  return {configHome + "/" + kConfigFolderName + "/" + name,
          besideExists ? besideFile : std::string()};
}

std::string UserConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (IsAbsolute(xdg)) return xdg;
  const char* home = std::getenv("HOME");
  if (!IsAbsolute(home)) {
    const passwd* account = ::getpwuid(::geteuid());
    home = account != nullptr ? account->pw_dir : nullptr;
  }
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
  if (!location.startingPoint.empty()) CopyIfAbsent(location.startingPoint, location.file);
}

}  // namespace tarvola
