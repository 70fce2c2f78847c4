#pragma once
// The few calls on files that the settings file's reading, replacing and locking need, each
// one small, so that the rules built on them (settings/file_replace.cpp) are the same on every
// system and only this interface has one implementation per system
// (settings/file_system_posix.cpp, settings/file_system_windows.cpp).
//
//   File f = OpenNoFollow("/opt/t/Tarvola.INI", Access::Read);   // never through a link
//   File t = CreateExclusive("/opt/t/.Tarvola.INI.k3Xq9.tmp", 0600); // fails when the name is
//   taken TryLock(t, LockKind::Exclusive) == LockResult::Held
//
// Paths are the program's own byte strings (UTF-8 on Windows); "/" separates folders, as Qt
// writes them on every system.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvola::files {

enum class Failure { None, Missing, Taken, Link, Denied, Other };

// An open file, closed with its object; moving hands it on.
class File {
 public:
  File() = default;
  explicit File(int handle) : handle_(handle) {}
  File(File&& other) noexcept : handle_(other.Release()) {}
  File& operator=(File&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = other.Release();
    }
    return *this;
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Close(); }
  bool Valid() const { return handle_ >= 0; }
  int Handle() const { return handle_; }
  // Hands the open file over to the caller, who closes it.
  int Release() {
    const int handle = handle_;
    handle_ = -1;
    return handle;
  }
  // False when the system reports a failure on closing (a write it could not finish).
  bool Close();

 private:
  int handle_ = -1;
};

struct FileInfo {
  bool regular = false;
  bool link = false;
  bool folder = false;
  std::uint64_t size = 0;
  unsigned mode = 0;  // the permission bits, 07777
  // The file belongs to this process's user, or to the administrator (whose files no other
  // user can have planted).
  bool ownOrAdministrators = false;
  bool own = false;
  // Whether users other than the owner may write it (group or others' write bit).
  bool writableByOthers = false;
  std::uint64_t device = 0, identity = 0;  // together they name the file itself
  unsigned long owner = 0, group = 0;
  unsigned long attributes = 0;  // Windows: the file's attributes (hidden, system, ...)
};

enum class Access { Read, ReadWrite };

// Opens an existing file. The last component is never followed when it is a link
// (Failure::Link), and opening never waits for a writer (a pipe nobody writes opens at once).
File OpenNoFollow(const std::string& path, Access access, Failure* failure = nullptr);
// Creates the file, with mode less the process's umask, only when nothing has that name, a
// link included (Failure::Taken).
File CreateExclusive(const std::string& path, unsigned mode, Failure* failure = nullptr);

std::optional<FileInfo> InfoOf(const File& file);
// The name itself: a link is described, not followed.
std::optional<FileInfo> InfoOfName(const std::string& path);
// The text a link holds, as it stands (possibly relative to the link's folder).
std::optional<std::string> LinkText(const std::string& path);

// Reads at most limit bytes; nothing when there are more or a read fails.
std::optional<std::string> ReadAll(const File& file, std::size_t limit);
bool WriteAll(const File& file, std::string_view text);
// Flushes the file's bytes to the disk.
bool Flush(const File& file);
// Gives the file the owner (where the system allows it) and then the mode of another.
bool TakeOwnerAndMode(const File& file, const FileInfo& like);
// Renames from over to in one step: a reader sees the old file or the new one.
bool RenameOver(const std::string& from, const std::string& to);
// Gives the file existing a second name, only when nothing has that name yet (Failure::Taken);
// Failure::Other where the file system has no such names (a FAT stick).
bool LinkNew(const std::string& existing, const std::string& name, Failure* failure = nullptr);
bool Remove(const std::string& path);
bool MakeFolders(const std::string& path);

enum class LockKind { Shared, Exclusive };
enum class LockResult { Held, Busy, Failed };
// Takes an advisory lock on the open file without waiting; it is released when the file closes.
LockResult TryLock(const File& file, LockKind kind);

// The names in a folder, "." and ".." left out; empty when it cannot be read.
std::vector<std::string> NamesIn(const std::string& folder);

// Whether this process may write there, judged as its writes will be (a read-only mount is
// not writable).
bool MayWrite(const std::string& path);

// Twelve letters and digits that no other user can guess: a fresh name for a temporary file.
std::string UnguessableToken();

// A write past the process's file-size limit fails as a write instead of ending the program.
void MakeFileSizeLimitAFailure();

}  // namespace tarvola::files
