#include "settings/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

namespace tarvola {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC | O_NOCTTY, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Reads at most kMaxSettingsFileBytes; nothing when the file turns out larger or a read fails.
std::optional<std::string> ReadAll(int fd) {
  std::string text;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    if (text.size() + static_cast<std::size_t>(n) > kMaxSettingsFileBytes) return std::nullopt;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool IsUsableFile(int fd, struct stat& info) {
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
         static_cast<unsigned long long>(info.st_size) <= kMaxSettingsFileBytes;
}

// The file a write replaces: the target of a symbolic link, else the path itself. A link
// whose target is missing is followed too, link by link, so that the write creates the file
// the link names instead of replacing the link with a file of its own.
std::string ReplacedPath(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {  // the system's own bound on a chain of links
    struct stat info;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    if (char* resolved = ::realpath(current.c_str(), nullptr)) {
      std::string target(resolved);
      std::free(resolved);
      return target;
    }
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX), '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n <= 0) return current;
    target.resize(static_cast<std::size_t>(n));
    if (target.front() != '/') {
      const std::size_t slash = current.rfind('/');
      if (slash != std::string::npos) {
        std::string joined = current.substr(0, slash + 1);
        joined += target;
        target = std::move(joined);
      }
    }
    current = target;
  }
  return current;
}

// "/a/b/Tarvola.INI" -> "/a/b/.Tarvola.INI" + suffix: the program's own files beside the
// settings file, hidden in a listing.
std::string HiddenBeside(const std::string& path, const std::string& suffix) {
  std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  folder += '.';
  folder += name;
  folder += suffix;
  return folder;
}

std::string TemporaryPathBeside(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  std::string suffix = ".";  // appended piece by piece, as in TemporaryFileOwner
  suffix += std::to_string(::getpid());
  suffix += '-';
  suffix += std::to_string(counter.fetch_add(1));
  suffix += ".tmp";
  return HiddenBeside(target, suffix);
}

// A write past the process's file-size limit (prlimit --fsize, ulimit -f) raises SIGXFSZ,
// whose default action ends the program without a word. Ignored, the write fails with EFBIG
// like any other failed write and is reported as one. A handler someone installed is kept.
void IgnoreFileSizeSignal() {
  struct sigaction current {};
  if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

// The process id in a temporary file's name ".<name>.<pid>-<n>.tmp", or 0 when the entry is
// not one of the program's temporary files for that name.
pid_t TemporaryFileOwner(std::string_view entry, std::string_view name) {
  // Strings here are built by appending: g++ 12 at -O3 takes "." + a string for an
  // overlapping copy (a false -Wrestrict, an error in the CI builds).
  std::string prefix = ".";
  prefix.append(name);
  prefix += '.';
  if (!entry.starts_with(prefix) || !entry.ends_with(".tmp")) return 0;
  std::string_view middle = entry.substr(prefix.size(), entry.size() - prefix.size() - 4);
  const std::size_t dash = middle.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size()) return 0;
  auto digits = [](std::string_view text) {
    return text.size() <= 18 && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1))) return 0;
  const long long pid = std::stoll(std::string(middle.substr(0, dash)));
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

int RemoveStaleTemporaryFilesBeside(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t owner = TemporaryFileOwner(entry->d_name, name);
    // A process that exists, whoever runs it, may still be writing its file (EPERM: another
    // user's process); only a process that is gone (ESRCH) leaves a file nobody finishes.
    if (owner == 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    const std::string file = (slash == std::string::npos ? std::string() : folder) + entry->d_name;
    struct stat info;
    if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(file.c_str()) == 0)
      ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace

int RemoveStaleTemporaryFiles(const std::string& path) {
  int removed = RemoveStaleTemporaryFilesBeside(path);
  const std::string target = ReplacedPath(path);
  if (target != path) removed += RemoveStaleTemporaryFilesBeside(target);
  return removed;
}

std::string LockPathFor(const std::string& path) { return HiddenBeside(path, ".lock"); }

SaveLock::SaveLock(const std::string& path) {
  const std::string lockPath = LockPathFor(path);
  int fd = OpenRetrying(lockPath.c_str(), O_RDWR | O_CREAT | O_NONBLOCK, 0666);
  if (fd < 0) fd = OpenRetrying(lockPath.c_str(), O_RDONLY | O_NONBLOCK);  // flock needs no write
  if (fd < 0) return;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return;
  }
  // Polled rather than blocking, so that a copy stopped while it holds the lock delays this
  // save by kSaveLockWaitMs at most.
  for (int waited = 0;; waited += 2) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      return;
    }
    if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= kSaveLockWaitMs) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::close(fd);
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

std::string ReadWholeFile(const std::string& path) {
  Fd fd(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK));
  struct stat info;
  if (fd.Get() < 0 || !IsUsableFile(fd.Get(), info)) return {};
  return ReadAll(fd.Get()).value_or(std::string());
}

bool ReplaceFileText(const std::string& path,
                     const std::function<std::string(std::string_view)>& change) {
  const std::string target = ReplacedPath(path);

  std::string old;
  struct stat info {};
  bool exists = false;
  {
    Fd fd(OpenRetrying(target.c_str(), O_RDWR | O_NONBLOCK));
    if (fd.Get() < 0) {
      if (errno != ENOENT) return false;  // write-protected, a folder, ...
    } else {
      if (!IsUsableFile(fd.Get(), info)) return false;
      std::optional<std::string> text = ReadAll(fd.Get());
      if (!text) return false;
      old = std::move(*text);
      exists = true;
    }
  }
  const std::string text = change(old);
  // The limit of reading binds the file a write leaves, not only the one it finds: a file
  // grown past it would read as defaults at every later start.
  if (text.size() > kMaxSettingsFileBytes) return false;
  IgnoreFileSizeSignal();

  std::string temporary;
  int raw = -1;
  for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
    temporary = TemporaryPathBeside(target);
    raw = OpenRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (raw < 0 && errno != EEXIST) return false;
  }
  if (raw < 0) return false;
  Fd fd(raw);
  bool written = true;
  if (exists) {
    // Owner first: changing it may clear the set-id bits that the mode then restores.
    if (info.st_uid != ::geteuid() || info.st_gid != ::getegid()) {
      [[maybe_unused]] int ignored = ::fchown(fd.Get(), info.st_uid, info.st_gid);
    }
    written = ::fchmod(fd.Get(), info.st_mode & 07777) == 0;
  }
  written = written && WriteAll(fd.Get(), text) && ::fsync(fd.Get()) == 0;
  written = fd.Close() && written;
  written = written && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!written) ::unlink(temporary.c_str());
  return written;
}

}  // namespace tarvola
