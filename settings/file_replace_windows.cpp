// The settings file's reading, replacement, lock and clean-up on Windows, with the contract of
// settings/file_replace.h; settings/file_replace.cpp is the same on POSIX systems. What
// differs is only how each step is asked of the system:
//   lock       LockFileEx on the lock file (flock)
//   flush      FlushFileBuffers (fsync)
//   exclusive  CREATE_NEW (O_CREAT | O_EXCL)
//   replace    MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH (rename)
//   paths      UTF-8 in the program, UTF-16 to the system (settings/wide_path.h)
// Windows keeps no permission bits: the new file takes the old one's attributes (hidden,
// system, archive) and the folder's inherited permissions, as any file made there. A file
// marked read-only is write-protected, and its replacement refused. A symbolic link in place
// of the file is replaced by the file, never written through (on Windows only an administrator
// makes such links, and no save of this program does).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <optional>
#include <thread>

#include "settings/file_replace.h"
#include "settings/wide_path.h"

namespace tarvola {
namespace {

// Other programs may read, write, rename or delete the file while this one has it open: a
// reader in another copy of the program never keeps a save from replacing the file.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (Valid()) CloseHandle(handle_);
  }
  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  HANDLE Release() {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }
  bool Close() { return CloseHandle(Release()) != 0; }
  void Reset(HANDLE handle) {
    if (Valid()) CloseHandle(handle_);
    handle_ = handle;
  }

 private:
  HANDLE handle_;
};

HANDLE Open(const std::string& path, DWORD access, DWORD disposition, DWORD attributes = 0) {
  const std::wstring wide = WidePath(path);
  if (wide.empty()) {
    SetLastError(ERROR_INVALID_NAME);
    return INVALID_HANDLE_VALUE;
  }
  return CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition,
                     attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes, nullptr);
}

// A file on a disk (no device, pipe or console: reading those may block or never end) of at
// most kMaxSettingsFileBytes.
bool IsUsableFile(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info)) return false;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  const unsigned long long size =
      (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return size <= kMaxSettingsFileBytes;
}

// Reads at most kMaxSettingsFileBytes; nothing when the file turns out larger or a read fails.
std::optional<std::string> ReadAll(HANDLE file) {
  std::string text;
  char buffer[16384];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) return std::nullopt;
    if (n == 0) return text;
    if (text.size() + n > kMaxSettingsFileBytes) return std::nullopt;
    text.append(buffer, n);
  }
}

bool WriteAll(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    const DWORD chunk = text.size() > (1u << 20) ? (1u << 20) : static_cast<DWORD>(text.size());
    DWORD n = 0;
    if (!WriteFile(file, text.data(), chunk, &n, nullptr) || n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

// Windows takes both "/" and "\" between the parts of a path, and "C:name" names a file in
// the current folder of drive C.
std::size_t NameStart(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\:");
  return separator == std::string::npos ? 0 : separator + 1;
}

// "C:\t\Tarvola.INI" -> "C:\t\.Tarvola.INI" + suffix, the names the POSIX build gives its own
// files beside the settings file. A leading "." hides nothing on Windows: the files that stay
// (the lock file) get the hidden attribute as well.
std::string HiddenBeside(const std::string& path, const std::string& suffix) {
  const std::size_t start = NameStart(path);
  std::string beside = path.substr(0, start);
  beside += '.';
  beside.append(path, start, std::string::npos);
  beside += suffix;
  return beside;
}

std::string TemporaryPathBeside(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  std::string suffix = ".";
  suffix += std::to_string(GetCurrentProcessId());
  suffix += '-';
  suffix += std::to_string(counter.fetch_add(1));
  suffix += ".tmp";
  return HiddenBeside(target, suffix);
}

// The attributes a replacement keeps: the ones a file may be created with, read-only aside
// (a read-only file is never replaced).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Renaming over a file that another program holds open without sharing its deletion (an
// editor, a virus scanner reading it) fails until that program lets go; such holds are short,
// so the rename is tried again for a moment before the save gives up.
constexpr int kReplaceWaitMs = 1000;

bool MoveOver(const std::wstring& from, const std::wstring& to) {
  for (int waited = 0;; waited += 10) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    const DWORD error = GetLastError();
    if ((error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION &&
         error != ERROR_ACCESS_DENIED) ||
        waited >= kReplaceWaitMs)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The process id in a temporary file's name ".<name>.<pid>-<n>.tmp", or 0 when the entry is
// not one of the program's temporary files for that name.
// Windows takes names that differ only in case for one name, so their case does not count.
DWORD TemporaryFileOwner(std::string_view entry, std::string_view name) {
  std::string prefix = ".";
  prefix.append(name);
  prefix += '.';
  const std::wstring widePrefix = WidePath(prefix), wideEntry = WidePath(entry);
  if (widePrefix.empty() || wideEntry.size() < widePrefix.size() ||
      CompareStringOrdinal(wideEntry.data(), static_cast<int>(widePrefix.size()), widePrefix.data(),
                           static_cast<int>(widePrefix.size()), TRUE) != CSTR_EQUAL)
    return 0;
  const std::string rest = Utf8Path(std::wstring_view(wideEntry).substr(widePrefix.size()));
  if (!rest.ends_with(".tmp")) return 0;
  const std::string_view middle = std::string_view(rest).substr(0, rest.size() - 4);
  const std::size_t dash = middle.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size()) return 0;
  auto digits = [](std::string_view text) {
    return text.size() <= 18 && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(middle.substr(0, dash)) || !digits(middle.substr(dash + 1))) return 0;
  const long long pid = std::stoll(std::string(middle.substr(0, dash)));
  return pid > 0 && pid <= UINT_MAX ? static_cast<DWORD>(pid) : 0;
}

// Whether no process of that id runs any more. A process that exists, whoever runs it, may
// still be writing its file (access denied: another user's process); one that has ended but
// whose record someone still holds is gone.
bool ProcessGone(DWORD pid) {
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

}  // namespace

int RemoveStaleTemporaryFiles(const std::string& path) {
  const std::size_t start = NameStart(path);
  const std::string folder = path.substr(0, start);
  const std::string name = path.substr(start);
  const std::wstring pattern = WidePath((folder.empty() ? std::string(".\\") : folder) + "*");
  if (pattern.empty()) return 0;
  WIN32_FIND_DATAW entry;
  HANDLE search =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return 0;
  int removed = 0;
  do {
    if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
      continue;
    const std::string entryName = Utf8Path(entry.cFileName);
    const DWORD owner = TemporaryFileOwner(entryName, name);
    if (owner == 0 || !ProcessGone(owner)) continue;
    const std::wstring file = WidePath(folder + entryName);
    // A hidden or system file is deleted like any other; a read-only one is not the program's.
    if (!file.empty() && DeleteFileW(file.c_str())) ++removed;
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return removed;
}

std::string LockPathFor(const std::string& path) { return HiddenBeside(path, ".lock"); }

SaveLock::SaveLock(const std::string& path) {
  const std::string lockPath = LockPathFor(path);
  // A link in the lock file's place is opened as itself, and refused: the lock is never taken
  // on a file that someone else chose.
  Handle file(Open(lockPath, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS,
                   FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT));
  if (!file.Valid()) {  // a lock needs no write: a lock file left write-protected still serves
    file.Reset(Open(lockPath, GENERIC_READ, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT));
    if (!file.Valid()) return;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.Get(), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
    return;
  // Polled rather than blocking, so that a copy stopped while it holds the lock delays this
  // save by kSaveLockWaitMs at most.
  for (int waited = 0;; waited += 2) {
    OVERLAPPED whole{};
    if (LockFileEx(file.Get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                   MAXDWORD, &whole)) {
      // Kept as a C run-time descriptor, which owns the handle from here on.
      fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(file.Get()), _O_RDONLY);
      if (fd_ >= 0) {
        file.Release();
      } else {
        OVERLAPPED unlock{};
        UnlockFileEx(file.Get(), 0, MAXDWORD, MAXDWORD, &unlock);
      }
      return;
    }
    if (GetLastError() != ERROR_LOCK_VIOLATION || waited >= kSaveLockWaitMs) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

SaveLock::~SaveLock() {
  if (fd_ < 0) return;
  const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
  OVERLAPPED whole{};
  UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
  _close(fd_);  // closes the handle
}

std::string ReadWholeFile(const std::string& path) {
  Handle file(Open(path, GENERIC_READ, OPEN_EXISTING));
  BY_HANDLE_FILE_INFORMATION info;
  if (!file.Valid() || !IsUsableFile(file.Get(), info)) return {};
  return ReadAll(file.Get()).value_or(std::string());
}

bool ReplaceFileText(const std::string& path,
                     const std::function<std::string(std::string_view)>& change) {
  const std::wstring target = WidePath(path);
  if (target.empty()) return false;

  std::string old;
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  {
    // Opened for writing as well: a read-only file refuses that, and stays as it is.
    Handle file(Open(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING));
    if (!file.Valid()) {
      if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;  // read-only, a folder, ...
    } else {
      BY_HANDLE_FILE_INFORMATION info;
      if (!IsUsableFile(file.Get(), info)) return false;
      // Asked outright as well: a program that the system lets past the mark (wine run by
      // root) must not replace the file all the same.
      if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return false;
      std::optional<std::string> text = ReadAll(file.Get());
      if (!text) return false;
      old = std::move(*text);
      if (info.dwFileAttributes & kKeptAttributes)
        attributes = info.dwFileAttributes & kKeptAttributes;
    }
  }
  const std::string text = change(old);
  // The limit of reading binds the file a write leaves, not only the one it finds.
  if (text.size() > kMaxSettingsFileBytes) return false;

  std::string temporary;
  Handle file(INVALID_HANDLE_VALUE);
  for (int attempt = 0; attempt < 100 && !file.Valid(); ++attempt) {
    temporary = TemporaryPathBeside(path);
    file.Reset(Open(temporary, GENERIC_WRITE, CREATE_NEW, attributes));
    if (!file.Valid() && GetLastError() != ERROR_FILE_EXISTS &&
        GetLastError() != ERROR_ALREADY_EXISTS)
      return false;
  }
  if (!file.Valid()) return false;
  const std::wstring wideTemporary = WidePath(temporary);
  bool written = WriteAll(file.Get(), text) && FlushFileBuffers(file.Get());
  written = file.Close() && written;
  written = written && MoveOver(wideTemporary, target);
  if (!written) DeleteFileW(wideTemporary.c_str());
  return written;
}

}  // namespace tarvola
