#include "settings/settings_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "settings/file_replace.h"
#ifdef _WIN32
#include "settings/wide_path.h"
#endif

namespace tarvola {

namespace {

// The folder of the program's own files inside a user's configuration folder.
constexpr const char* kConfigFolderName = "Tarvola";

#ifdef _WIN32

// Windows: paths are UTF-8 in the program and UTF-16 to the system (settings/wide_path.h);
// std::filesystem would take a narrow path in the code page of the user's language instead.

bool Exists(const std::string& path) {
  const std::wstring wide = WidePath(path);
  return !wide.empty() && GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Windows has no question "may I write there" short of the attempt: a file must open for
// writing (a read-only one does not), and a folder must take a new file, which goes again
// when its handle closes.
bool Writable(const std::string& path) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) return false;
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  // Asked outright: wine run by root would let the write through.
  if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) ==
      FILE_ATTRIBUTE_READONLY)
    return false;
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE probe;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    const std::wstring name =
        wide + L"\\.Tarvola." + std::to_wstring(GetCurrentProcessId()) + L"-probe.tmp";
    probe = CreateFileW(
        name.c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  } else {
    probe = CreateFileW(wide.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (probe == INVALID_HANDLE_VALUE) return false;
  CloseHandle(probe);
  return true;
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

void MakeFolders(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(WidePath(folder)), ignored);
}

// "C:\x", "C:/x" and "\\server\share" are absolute; "x", "C:x" and "\\x" depend on the
// current folder.
bool IsAbsolute(const std::wstring& path) {
  if (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) return true;
  return path.size() >= 2 && (path[0] == L'\\' || path[0] == L'/') &&
         (path[1] == L'\\' || path[1] == L'/');
}

// Writes the starting point's bytes under a temporary name and moves it in place only when no
// file has appeared there meanwhile (another copy of the program saving first): a move that
// replaces nothing is the Windows counterpart of the link below.
void CopyIfAbsent(const std::string& from, const std::string& to) {
  const std::string bytes = ReadWholeFile(from);
  if (bytes.empty() || bytes.size() > MAXDWORD) return;
  const std::size_t start = NameStart(to);
  std::string temporary = to.substr(0, start);
  temporary += '.';
  temporary.append(to, start, std::string::npos);
  temporary += '.';
  temporary += std::to_string(GetCurrentProcessId());
  temporary += "-0.tmp";
  const std::wstring wideTemporary = WidePath(temporary), wideTo = WidePath(to);
  if (wideTemporary.empty() || wideTo.empty()) return;
  HANDLE file = CreateFileW(wideTemporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  const bool complete =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
      written == bytes.size() && FlushFileBuffers(file);
  CloseHandle(file);
  if (complete && MoveFileExW(wideTemporary.c_str(), wideTo.c_str(), MOVEFILE_WRITE_THROUGH))
    return;
  DeleteFileW(wideTemporary.c_str());
}

#else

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

std::string NameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

void MakeFolders(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
}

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

#endif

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
  if (!IsAbsolute(home)) {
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
  MakeFolders(FolderOf(location.file));
  if (!location.startingPoint.empty()) CopyIfAbsent(location.startingPoint, location.file);
}

}  // namespace tarvola
