// The calls of settings/file_system.h on a POSIX system (Linux, the BSDs).
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "settings/file_system.h"

namespace tarvola::files {
namespace {

// Must be given errno before another call can change it. A read-only file system counts as Denied,
// like missing permission, and a code without a case here becomes Other.
Failure FailureOf(int error) {
  switch (error) {
    case 0:
      return Failure::None;
    case ENOENT:
      return Failure::Missing;
    case EEXIST:
      return Failure::Taken;
    case ELOOP:
      return Failure::Link;
    case EACCES:
    case EPERM:
    case EROFS:
      return Failure::Denied;
    default:
      return Failure::Other;
  }
}

// Both ways of opening pass through here, so each gets the same guards: the descriptor is not
// inherited across exec, a terminal never becomes the controlling one, and a link as the last
// component fails with ELOOP, which FailureOf turns into Link. Links among the folders before it
// are still followed.
File OpenRetrying(const std::string& path, int flags, mode_t mode, Failure* failure) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, mode);
  } while (fd < 0 && errno == EINTR);
  if (failure) *failure = fd < 0 ? FailureOf(errno) : Failure::None;
  return File(fd);
}

FileInfo Describe(const struct stat& s) {
  FileInfo info;
  info.regular = S_ISREG(s.st_mode);
  info.link = S_ISLNK(s.st_mode);
  info.folder = S_ISDIR(s.st_mode);
  info.size = static_cast<std::uint64_t>(s.st_size);
  info.mode = s.st_mode & 07777;
  // The effective user is compared, since that is the one the system gives to files this process
  // creates.
  info.own = s.st_uid == ::geteuid();
  info.ownOrAdministrators = info.own || s.st_uid == 0;
  info.writableByOthers = (s.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  info.device = s.st_dev;
  info.identity = s.st_ino;
  info.owner = s.st_uid;
  info.group = s.st_gid;
  return info;
}

}  // namespace

bool File::Close() {
  if (handle_ < 0) return true;
  const int fd = handle_;
  // Cleared before closing, so a failed close is never repeated: the number may by then belong to
  // a file another thread has opened.
  handle_ = -1;
  return ::close(fd) == 0;
}

File OpenNoFollow(const std::string& path, Access access, Failure* failure) {
  // Without O_NONBLOCK, opening a pipe for reading would wait for a writer. The mode 0 goes unused
  // because nothing is created.
  return OpenRetrying(path, (access == Access::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK, 0, failure);
}

File CreateExclusive(const std::string& path, unsigned mode, Failure* failure) {
  // With O_EXCL a link already at that name gives EEXIST, so the caller sees Taken here rather
  // than Link.
  return OpenRetrying(path, O_RDWR | O_CREAT | O_EXCL, static_cast<mode_t>(mode), failure);
}

std::optional<FileInfo> InfoOf(const File& file) {
  struct stat s;
  if (::fstat(file.Handle(), &s) != 0) return std::nullopt;
  return Describe(s);
}

std::optional<FileInfo> InfoOfName(const std::string& path) {
  struct stat s;
  if (::lstat(path.c_str(), &s) != 0) return std::nullopt;
  return Describe(s);
}

std::optional<std::string> LinkText(const std::string& path) {
  std::string text(4096, '\0');
  const ssize_t n = ::readlink(path.c_str(), text.data(), text.size());
  // readlink cuts a long text short without an error, so a full buffer may be an incomplete target
  // and is refused: 4095 bytes is the longest text accepted.
  if (n <= 0 || static_cast<std::size_t>(n) >= text.size()) return std::nullopt;
  text.resize(static_cast<std::size_t>(n));
  return text;
}

std::optional<std::string> ReadAll(const File& file, std::size_t limit) {
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(file.Handle(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return text;
    // Checked before appending, so text never outgrows limit. With a limit of 32768, two full
    // buffers pass, and one more byte gives nothing.
    if (text.size() + static_cast<std::size_t>(n) > limit) return std::nullopt;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

bool WriteAll(const File& file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(file.Handle(), text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    // A write may take only part of the text, and the loop goes on with the rest; a result of zero
    // ends it, as retrying could spin forever.
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool Flush(const File& file) { return ::fsync(file.Handle()) == 0; }

bool TakeOwnerAndMode(const File& file, const FileInfo& like) {
  // Owner first: changing it may clear the set-id bits that the mode then restores.
  if (like.owner != ::geteuid() || like.group != ::getegid()) {
    // An ordinary user usually may not give a file away, so a failure here is tolerated and only
    // the mode decides the result.
    [[maybe_unused]] const int ignored =
        ::fchown(file.Handle(), static_cast<uid_t>(like.owner), static_cast<gid_t>(like.group));
  }
  // Unlike the mode given at creation, this one is not reduced by the umask.
  return ::fchmod(file.Handle(), static_cast<mode_t>(like.mode)) == 0;
}

bool RenameOver(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool LinkNew(const std::string& existing, const std::string& name, Failure* failure) {
  const bool linked = ::link(existing.c_str(), name.c_str()) == 0;
  if (failure) *failure = linked ? Failure::None : FailureOf(errno);
  return linked;
}

bool Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool MakeFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // The function's own result is false for folders that already exist, so success is judged by the
  // error code alone.
  return !error;
}

// flock ties the lock to the open file, not the process: a second, separate open of the same file
// finds it Busy even within this program.
LockResult TryLock(const File& file, LockKind kind) {
  for (;;) {
    if (::flock(file.Handle(), (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
      return LockResult::Held;
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? LockResult::Busy : LockResult::Failed;
  }
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  // readdir returns null at the end and on an error alike, so a failure midway yields the names
  // read so far.
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

bool MayWrite(const std::string& path) {
  // AT_EACCESS asks for the effective user and group, which writes are judged by; the plain check
  // would use the real ones.
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string UnguessableToken() {
  constexpr std::string_view kAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  unsigned char bytes[12] = {};
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < sizeof bytes) {  // no random source: still a name this process alone makes
    std::random_device device;
    // Mixed in by XOR, so bytes getrandom did deliver still count.
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(b ^ device());
  }
  std::string token;
  // One character per byte: 200 % 62 is 14, which picks "E".
  for (unsigned char b : bytes) token += kAlphabet[b % kAlphabet.size()];
  return token;
}

void MakeFileSizeLimitAFailure() {
  // The default action of SIGXFSZ ends the program without a word; ignored, the write fails
  // with EFBIG like any other. A handler someone installed is kept.
  struct sigaction current = {};
  // A second call returns here too, since the action is then SIG_IGN and no longer the default.
  if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace tarvola::files

#endif  // !_WIN32
