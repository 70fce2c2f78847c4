#pragma once
// Reading and replacing the settings file whole, so that no write can leave a truncated or
// half-written file behind, whatever happens to the program or the disk in the middle of it.
//
//   ReadWholeFile("/opt/t/Tarvola.INI")  -> the file's bytes, or "" when it cannot be used
//   ReplaceFileText("/opt/t/Tarvola.INI", [](std::string_view old) { return ...; })
//       -> true when the file now holds the new text, false when it still holds the old one
//
// A replacement writes the new text to a temporary file in the same folder, flushes it to
// the disk and renames it over the file, so a reader sees either the old or the new text.
// The new file keeps the old one's permission bits (and owner, where the system allows it);
// a file created anew gets the usual 0666 less the process's umask. A symbolic link is
// followed and its target replaced, or created when it is missing (the link stays a link). The
// folder is not flushed after the rename: after a crash the file may hold the old text, but it is
// always whole.
//
// Refusals, each giving false with the file untouched:
// - the file exists but this process may not write it: a rename alone would replace a
//   write-protected file, so the permission is checked by opening the file for writing;
// - the folder may not be written (the temporary file cannot be made or renamed);
// - the path names something other than a regular file (a folder, a device, a pipe);
// - the file is larger than kMaxSettingsFileBytes (see below), or the new text would be: one
//   limit for reading and writing, so no write makes a file that reads as empty;
// - any failure to write, flush or rename (a full disk, a file-size limit: a replacement sets
//   SIGXFSZ to be ignored when it has the system's default action, which would end the
//   program, so that the write fails instead).
//
// Reading never fails and never blocks: a missing, unreadable or special file (a pipe that
// nobody writes, a device) reads as empty, and so does a file larger than the limit. A
// settings file is a few hundred bytes; anything past a few MiB was not written by this
// program, and taking it as unreadable keeps every one of the load's reads quick.
//
// On Windows (settings/file_replace_windows.cpp) the same steps go through Windows' own calls;
// the file's attributes stand in for its permission bits, and a link in its place is replaced
// rather than followed.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tarvola {

inline constexpr std::size_t kMaxSettingsFileBytes = 4u << 20;

// An exclusive lock (flock; LockFileEx on Windows) on a lock file beside the file,
// ".Tarvola.INI.lock" beside "Tarvola.INI", held from construction to destruction: a save holds it
// for all its keys, so the saves of two copies of the program never interleave. The lock file is
// made when missing and left in place (removing it would let a third copy lock a fresh file while
// the second still holds the old one). Where it cannot be made (a write-protected folder, in
// which no save can succeed anyway) or the lock is not had within kSaveLockWait (a copy that
// is stopped mid-save), the save goes on without it rather than hang the closing window.
class SaveLock {
 public:
  explicit SaveLock(const std::string& path);
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// The lock file of a settings file: LockPathFor("/opt/t/Tarvola.INI") ==
// "/opt/t/.Tarvola.INI.lock".
std::string LockPathFor(const std::string& path);

inline constexpr int kSaveLockWaitMs = 5000;

// Removes the temporary files that saves of this program left beside the settings file (and
// beside the file a symbolic link there points to) when they were killed mid-write: the
// regular files named ".Tarvola.INI.<pid>-<n>.tmp" whose process <pid> is gone. A running
// copy's file, any other name and anything that is not a regular file are left alone.
// Returns how many were removed; failures are ignored.
//   ".Tarvola.INI.4242-0.tmp" (no process 4242) -> removed
//   ".Tarvola.INI.<a running pid>-3.tmp", ".Tarvola.INI.x-0.tmp", ".Other.INI.4242-0.tmp" -> kept
int RemoveStaleTemporaryFiles(const std::string& path);

std::string ReadWholeFile(const std::string& path);

// Gives change the current text ("" for a missing file) and writes back what it returns.
bool ReplaceFileText(const std::string& path,
                     const std::function<std::string(std::string_view)>& change);

}  // namespace tarvola
