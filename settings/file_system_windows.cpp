// The calls of settings/file_system.h on Windows, each the counterpart of the POSIX one in
// settings/file_system_posix.cpp:
//   flock             LockFileEx on the whole file, shared or exclusive, without waiting
//   fsync             FlushFileBuffers
//   O_CREAT | O_EXCL  CREATE_NEW
//   rename            MoveFileExW, replacing and writing through, tried again for a moment
//                     while another program holds the file open without sharing its deletion
//   link              CreateHardLinkW
//   O_NOFOLLOW        FILE_FLAG_OPEN_REPARSE_POINT; a symbolic link or junction is a link
// Paths are UTF-8 in the program and UTF-16 to the system (settings/wide_path.h). An open file
// is a C run-time descriptor that owns its handle, so File keeps the same int on both systems.
//
// What Windows has not, or has otherwise:
// - No permission bits: a file reads as mode 0600, 0400 when it is marked read-only, and
//   taking another file's "mode" takes its attributes (hidden, system, archive). A read-only
//   file is never opened for writing, whoever asks (wine run by root would let it through).
// - Ownership is not asked: every file counts as the user's own. A folder's ACL decides who
//   may plant files in it, and Windows gives users no shared writable folder by default.
// - A link's text is not read: a link is never followed (LinkText gives nothing), so a
//   settings file reached through one reads as empty and is not written.
// - No file-size signal: MakeFileSizeLimitAFailure has nothing to do.
#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <winioctl.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "settings/file_system.h"
#include "settings/wide_path.h"

namespace tarvola::files {
namespace {

// Other programs, and the other copies of this one, may read, write, rename and delete the
// file while it is open here: a reader never keeps a save from replacing the file.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Failure FailureOf(DWORD error) {
  switch (error) {
    case ERROR_SUCCESS:
      return Failure::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return Failure::Missing;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return Failure::Taken;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return Failure::Denied;
    default:
      return Failure::Other;
  }
}

HANDLE OsHandle(const File& file) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(file.Handle()));
}

// A symbolic link or a junction; other reparse points (a cloud file's placeholder, a
// deduplicated file) are files the system opens as such.
bool IsLinkTag(DWORD tag) {
  return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT;
}

bool OpenedALink(HANDLE handle) {
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) return false;
  return (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsLinkTag(tag.ReparseTag);
}

File Adopt(HANDLE handle) {
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
  if (fd < 0) CloseHandle(handle);
  return File(fd);
}

File Fail(Failure reason, Failure* failure) {
  if (failure) *failure = reason;
  return File();
}

HANDLE CreateW(const std::wstring& path, DWORD access, DWORD disposition, DWORD flags) {
  return CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
}

std::optional<FileInfo> Describe(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION about;
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (!GetFileInformationByHandle(handle, &about)) return std::nullopt;
  if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) tag = {};
  FileInfo info;
  const DWORD attributes = about.dwFileAttributes;
  info.link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsLinkTag(tag.ReparseTag);
  info.folder = !info.link && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  info.regular = !info.link && !info.folder && GetFileType(handle) == FILE_TYPE_DISK;
  info.size = (static_cast<std::uint64_t>(about.nFileSizeHigh) << 32) | about.nFileSizeLow;
  info.mode = (attributes & FILE_ATTRIBUTE_READONLY) ? 0400 : 0600;
  info.attributes = attributes;
  info.own = true;
  info.ownOrAdministrators = true;
  info.writableByOthers = false;
  info.device = about.dwVolumeSerialNumber;
  info.identity = (static_cast<std::uint64_t>(about.nFileIndexHigh) << 32) | about.nFileIndexLow;
  return info;
}

}  // namespace

bool File::Close() {
  if (handle_ < 0) return true;
  const int fd = handle_;
  handle_ = -1;
  // Windows frees a closed file's locks only when it gets round to it: freed here at once.
  OVERLAPPED whole{};
  UnlockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), 0, MAXDWORD, MAXDWORD, &whole);
  return _close(fd) == 0;
}

File OpenNoFollow(const std::string& path, Access access, Failure* failure) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) return Fail(Failure::Missing, failure);
  const DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  HANDLE handle = CreateW(wide, rights, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT);
  if (handle == INVALID_HANDLE_VALUE) return Fail(FailureOf(GetLastError()), failure);
  if (OpenedALink(handle)) {
    CloseHandle(handle);
    return Fail(Failure::Link, failure);
  }
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag)) {
    if (access == Access::ReadWrite && (tag.FileAttributes & FILE_ATTRIBUTE_READONLY)) {
      CloseHandle(handle);
      return Fail(Failure::Denied, failure);
    }
    // Another kind of reparse point is opened through its filter, as any program opens it.
    if (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
      CloseHandle(handle);
      handle = CreateW(wide, rights, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
      if (handle == INVALID_HANDLE_VALUE) return Fail(FailureOf(GetLastError()), failure);
    }
  }
  if (failure) *failure = Failure::None;
  return Adopt(handle);
}

File CreateExclusive(const std::string& path, unsigned mode, Failure* failure) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) return Fail(Failure::Other, failure);
  // The permission bits have no Windows counterpart but the read-only mark, which would keep
  // the new file from being written at all: the file takes its folder's permissions.
  (void)mode;
  HANDLE handle = CreateW(wide, GENERIC_READ | GENERIC_WRITE, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT);
  if (handle == INVALID_HANDLE_VALUE) return Fail(FailureOf(GetLastError()), failure);
  if (failure) *failure = Failure::None;
  return Adopt(handle);
}

std::optional<FileInfo> InfoOf(const File& file) {
  if (!file.Valid()) return std::nullopt;
  return Describe(OsHandle(file));
}

std::optional<FileInfo> InfoOfName(const std::string& path) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) return std::nullopt;
  // Opened for its attributes alone, which no other program's sharing refuses.
  HANDLE handle = CreateW(wide, FILE_READ_ATTRIBUTES, OPEN_EXISTING,
                          FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<FileInfo> info = Describe(handle);
  CloseHandle(handle);
  return info;
}

std::optional<std::string> LinkText(const std::string&) { return std::nullopt; }

std::optional<std::string> ReadAll(const File& file, std::size_t limit) {
  std::string text;
  char buffer[16384];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(OsHandle(file), buffer, sizeof buffer, &n, nullptr)) return std::nullopt;
    if (n == 0) return text;
    if (text.size() + n > limit) return std::nullopt;
    text.append(buffer, n);
  }
}

bool WriteAll(const File& file, std::string_view text) {
  while (!text.empty()) {
    const DWORD chunk = text.size() > (1u << 20) ? (1u << 20) : static_cast<DWORD>(text.size());
    DWORD n = 0;
    if (!WriteFile(OsHandle(file), text.data(), chunk, &n, nullptr) || n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

bool Flush(const File& file) { return FlushFileBuffers(OsHandle(file)) != 0; }

bool TakeOwnerAndMode(const File& file, const FileInfo& like) {
  // The attributes a file keeps across a replacement: hidden, system, archive; never the
  // read-only mark, which a file that is replaced never has.
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  FILE_BASIC_INFO basic{};
  basic.FileAttributes =
      (like.attributes & kKept) ? (like.attributes & kKept) : FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(OsHandle(file), FileBasicInfo, &basic, sizeof basic) != 0;
}

bool RenameOver(const std::string& from, const std::string& to) {
  const std::wstring wideFrom = WidePath(from), wideTo = WidePath(to);
  if (wideFrom.empty() || wideTo.empty()) return false;
  // Another program that holds the file open without sharing its deletion (an editor, a
  // virus scanner reading it) blocks the rename until it lets go; such holds are short.
  constexpr int kWaitMs = 1000;
  for (int waited = 0;; waited += 10) {
    if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    const DWORD error = GetLastError();
    if ((error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION &&
         error != ERROR_ACCESS_DENIED) ||
        waited >= kWaitMs)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool LinkNew(const std::string& existing, const std::string& name, Failure* failure) {
  const std::wstring wideExisting = WidePath(existing), wideName = WidePath(name);
  const bool linked = !wideExisting.empty() && !wideName.empty() &&
                      CreateHardLinkW(wideName.c_str(), wideExisting.c_str(), nullptr);
  if (failure) *failure = linked ? Failure::None : FailureOf(GetLastError());
  return linked;
}

bool Remove(const std::string& path) {
  const std::wstring wide = WidePath(path);
  return !wide.empty() && DeleteFileW(wide.c_str());
}

bool MakeFolders(const std::string& path) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(wide), error);
  return !error;
}

LockResult TryLock(const File& file, LockKind kind) {
  OVERLAPPED whole{};
  const DWORD flags =
      LOCKFILE_FAIL_IMMEDIATELY | (kind == LockKind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  if (LockFileEx(OsHandle(file), flags, 0, MAXDWORD, MAXDWORD, &whole)) return LockResult::Held;
  return GetLastError() == ERROR_LOCK_VIOLATION ? LockResult::Busy : LockResult::Failed;
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::string pattern = folder.empty() ? std::string(".") : folder;
  if (pattern.back() != '/' && pattern.back() != '\\') pattern += '/';
  pattern += '*';
  const std::wstring wide = WidePath(pattern);
  if (wide.empty()) return names;
  WIN32_FIND_DATAW entry;
  HANDLE search =
      FindFirstFileExW(wide.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring_view name = entry.cFileName;
    if (name == L"." || name == L"..") continue;
    std::string utf8 = Utf8Path(name);
    if (!utf8.empty()) names.push_back(std::move(utf8));
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return names;
}

// Windows has no question "may I write there" short of the attempt: a file must open for
// writing and bear no read-only mark, a folder must take a new file, which goes again when
// its handle closes.
bool MayWrite(const std::string& path) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) return false;
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  HANDLE probe;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    const std::wstring name = wide + L"\\." + WidePath(UnguessableToken()) + L".probe";
    probe = CreateW(name, GENERIC_WRITE, CREATE_NEW,
                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE);
  } else {
    if (attributes & FILE_ATTRIBUTE_READONLY) return false;
    probe = CreateW(wide, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
  }
  if (probe == INVALID_HANDLE_VALUE) return false;
  CloseHandle(probe);
  return true;
}

std::string UnguessableToken() {
  constexpr std::string_view kAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // mingw-w64's random_device draws from the system's cryptographic source (rand_s).
  std::random_device device;
  std::string token;
  for (int i = 0; i < 12; ++i) token += kAlphabet[device() % kAlphabet.size()];
  return token;
}

void MakeFileSizeLimitAFailure() {}

}  // namespace tarvola::files

#endif  // _WIN32
