#pragma once
// Reading and replacing the settings file whole, so that no write can leave a truncated or
// half-written file behind, whatever happens to the program or the disk in the middle of it.
//
//   ReadWholeFile("/opt/t/Tarvola.INI")  -> the file's bytes, or "" when it cannot be used
//   ReplaceFileText("/opt/t/Tarvola.INI", [](std::string_view old) { return ...; })
//       -> true when the file now holds the new text, false when it still holds the old one
//
// A replacement writes the new text to a temporary file in the same folder, flushes it to
// the disk and renames it over the file, so a reader sees either the old or the new text,
// never waits for a writer, and a writer never waits for another: of two replacements at
// the same moment the one renamed last holds the file, whole. Nothing orders replacements.
// The new file keeps the old one's permission bits (and owner, where the system allows it);
// a file created anew gets the usual 0666 less the process's umask. The folder is not flushed
// after the rename: after a crash the file may hold the old text, but it is always whole.
//
// The folder may be one that other users can write (a shared or group folder, a stick), so
// nothing another user plants there may redirect, leak or cancel a write:
// - A symbolic link in place of the file is followed only when the user (or the
//   administrator) owns it, link by link: its target is read and replaced, or created when it
//   is missing (the link stays a link). A link another user owns is never read or written
//   through: the file reads as empty and every write is refused.
//     SettingsFileTarget("/t/Tarvola.INI") == "/home/u/my.INI"  (the user's own link there)
//     SettingsFileTarget("/t/Tarvola.INI") == nothing           (a link another user made)
// - Temporary files are created exclusively, never through a link and never over a file,
//   under fresh names no other user can guess: ".Tarvola.INI.<12 letters and digits>.tmp".
//   A taken name is simply not used. The writer holds a lock on its temporary file while it
//   writes, so the start-up's cleaning (RemoveStaleTemporaryFiles) removes only files that no
//   live writer holds, whatever process namespace either of them runs in.
// - No file is made more readable than the one it replaces or copies.
//
// Refusals, each giving false with the file untouched:
// - the file exists but this process may not write it: a rename alone would replace a
//   write-protected file, so the permission is checked by opening the file for writing;
// - the folder may not be written (the temporary file cannot be made or renamed);
// - the path names something other than a regular file (a folder, a device, a pipe), or a
//   link that another user owns;
// - the file is larger than kMaxSettingsFileBytes (see below), or the new text would be: one
//   limit for reading and writing, so no write makes a file that reads as empty;
// - an empty path (no file named: nothing is made in the current folder instead);
// - any failure to write, flush or rename (a full disk, a file-size limit: a replacement sets
//   SIGXFSZ to be ignored when it has the system's default action, which would end the
//   program, so that the write fails instead).
//
// Reading never fails and never blocks: a missing, unreadable or special file (a pipe that
// nobody writes, a device) reads as empty, and so does a file larger than the limit. A
// settings file is a few hundred bytes; anything past a few MiB was not written by this
// program, and taking it as unreadable keeps every one of the load's reads quick.
//
// On Windows (settings/file_system_windows.cpp) the file's attributes stand in for its
// permission bits, and a link in the file's place is never followed.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvola {

inline constexpr std::size_t kMaxSettingsFileBytes = 4u << 20;

// The file that reading and writing path mean: path itself, or the end of the chain of the
// user's own links there; nothing when a link on the way belongs to another user.
std::optional<std::string> SettingsFileTarget(const std::string& path);

// Removes the temporary files that saves of this program left beside the settings file (and
// beside the file the user's link there points to) when they were killed mid-write: the
// user's own regular files named ".Tarvola.INI.<letters, digits, ->.tmp" that no writer holds.
// A file a live writer holds, another user's file, any other name and anything that is not a
// regular file are left alone. Returns how many were removed; failures are ignored.
//   ".Tarvola.INI.4242-0.tmp", ".Tarvola.INI.k3Xq9mB0aZ7c.tmp" (nobody writing) -> removed
//   the same names while a save writes them, ".Other.INI.x.tmp", "Tarvola.INI.x.tmp" -> kept
int RemoveStaleTemporaryFiles(const std::string& path);

std::string ReadWholeFile(const std::string& path);

// Gives change the current text ("" for a missing file) and writes back what it returns.
bool ReplaceFileText(const std::string& path,
                     const std::function<std::string(std::string_view)>& change);

// Copies from into to when to does not exist yet, as a whole: written under a temporary name
// and linked into place only if no file appeared there meanwhile (another copy saving first).
// to may be the user's own link, whose missing target is made. The copy is never more readable
// than from: it keeps from's permission bits for group and others (less the umask) and is
// always the user's to read and write. An empty or unreadable from copies nothing.
void CopyFileIfAbsent(const std::string& from, const std::string& to);

}  // namespace tarvola
