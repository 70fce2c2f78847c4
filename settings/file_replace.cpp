#include "settings/file_replace.h"

#include <utility>

#include "settings/file_system.h"

namespace tarvola {
namespace {

using files::Failure;
using files::File;

// "/a/b/Tarvola.INI" -> "/a/b/", ready to put a name after; "Tarvola.INI" -> ".".
std::string FolderWithSlashOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// "/a/b/Tarvola.INI" -> "/a/b/.Tarvola.INI" + suffix: the program's own files beside the
// settings file, hidden in a listing.
std::string HiddenBeside(const std::string& path, const std::string& suffix) {
  const std::size_t slash = path.rfind('/');
  std::string hidden = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  hidden += '.';
  hidden += slash == std::string::npos ? path : path.substr(slash + 1);
  hidden += suffix;
  return hidden;
}

bool IsTemporaryToken(std::string_view token) {
  return !token.empty() && token.size() <= 40 &&
         token.find_first_not_of(
             "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-") ==
             std::string_view::npos;
}

// ".<name>.<token>.tmp": a temporary file of this program for the file name.
bool IsTemporaryFileOf(std::string_view entry, std::string_view name) {
  // Built by appending: g++ 12 at -O3 takes "." + a string for an overlapping copy (a false
  // -Wrestrict, an error in the CI builds).
  std::string prefix = ".";
  prefix.append(name);
  prefix += '.';
  if (entry.size() <= prefix.size() + 4 || !entry.starts_with(prefix) || !entry.ends_with(".tmp"))
    return false;
  return IsTemporaryToken(entry.substr(prefix.size(), entry.size() - prefix.size() - 4));
}

bool SameFile(const files::FileInfo& a, const files::FileInfo& b) {
  return a.device == b.device && a.identity == b.identity;
}

// The name still names the open file (nobody removed or replaced it after it was opened).
bool StillNamed(const File& file, const std::string& path) {
  const auto open = files::InfoOf(file);
  const auto named = files::InfoOfName(path);
  return open && named && SameFile(*open, *named);
}

struct Temporary {
  std::string path;
  File file;
};

// A new temporary file beside target, created exclusively under a fresh name and locked, so
// that no cleaning removes it while it is written.
std::optional<Temporary> CreateTemporaryBeside(const std::string& target, unsigned mode) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix = ".";
    suffix += files::UnguessableToken();
    suffix += ".tmp";
    Temporary temporary{HiddenBeside(target, suffix), File()};
    Failure failure = Failure::None;
    temporary.file = files::CreateExclusive(temporary.path, mode, &failure);
    if (!temporary.file.Valid()) {
      if (failure == Failure::Taken) continue;
      return std::nullopt;
    }
    // A file system without locks leaves the file unlocked, and its cleaning removes nothing.
    if (files::TryLock(temporary.file, files::LockKind::Exclusive) == files::LockResult::Busy)
      continue;  // a cleaning took it in the moment before the lock and removes it
    if (!StillNamed(temporary.file, temporary.path)) continue;
    return temporary;
  }
  return std::nullopt;
}

// Reads the file path names, never through a link; nothing when it is no usable file.
std::optional<std::string> ReadRegularFile(const std::string& path, files::FileInfo* info) {
  const File file = files::OpenNoFollow(path, files::Access::Read);
  if (!file.Valid()) return std::nullopt;
  const auto about = files::InfoOf(file);
  if (!about || !about->regular || about->size > kMaxSettingsFileBytes) return std::nullopt;
  if (info) *info = *about;
  return files::ReadAll(file, kMaxSettingsFileBytes);
}

int RemoveStaleTemporaryFilesBeside(const std::string& target) {
  const std::string folder = FolderWithSlashOf(target);
  const std::string name = target.substr(target.rfind('/') + 1);
  const bool bare = target.find('/') == std::string::npos;
  int removed = 0;
  for (const std::string& entry : files::NamesIn(folder)) {
    if (!IsTemporaryFileOf(entry, name)) continue;
    const std::string path = bare ? entry : folder + entry;
    const auto named = files::InfoOfName(path);
    if (!named || !named->regular || !named->own) continue;
    const File file = files::OpenNoFollow(path, files::Access::Read);
    // Only a lock this cleaning holds proves that no writer holds the file.
    if (!file.Valid() ||
        files::TryLock(file, files::LockKind::Exclusive) != files::LockResult::Held ||
        !StillNamed(file, path))
      continue;
    if (files::Remove(path)) ++removed;
  }
  return removed;
}

}  // namespace

std::optional<std::string> SettingsFileTarget(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {  // the system's own bound on a chain of links
    const auto info = files::InfoOfName(current);
    if (!info || !info->link) return current;
    if (!info->ownOrAdministrators) return std::nullopt;
    std::optional<std::string> target = files::LinkText(current);
    if (!target || target->empty()) return std::nullopt;
    if (target->front() != '/' && current.find('/') != std::string::npos)
      target = FolderWithSlashOf(current) + *target;
    current = std::move(*target);
  }
  return std::nullopt;
}

int RemoveStaleTemporaryFiles(const std::string& path) {
  if (path.empty()) return 0;
  int removed = RemoveStaleTemporaryFilesBeside(path);
  const std::optional<std::string> target = SettingsFileTarget(path);
  if (target && *target != path) removed += RemoveStaleTemporaryFilesBeside(*target);
  return removed;
}

std::string ReadWholeFile(const std::string& path) {
  const std::optional<std::string> target = SettingsFileTarget(path);
  if (!target) return {};
  return ReadRegularFile(*target, nullptr).value_or(std::string());
}

bool ReplaceFileText(const std::string& path,
                     const std::function<std::string(std::string_view)>& change) {
  if (path.empty()) return false;  // no file named: nothing beside the current folder is ours
  const std::optional<std::string> target = SettingsFileTarget(path);
  if (!target) return false;

  std::string old;
  files::FileInfo info;
  bool exists = false;
  {
    Failure failure = Failure::None;
    const File file = files::OpenNoFollow(*target, files::Access::ReadWrite, &failure);
    if (!file.Valid()) {
      if (failure != Failure::Missing) return false;  // write-protected, a folder, a link...
    } else {
      const auto about = files::InfoOf(file);
      if (!about || !about->regular || about->size > kMaxSettingsFileBytes) return false;
      std::optional<std::string> text = files::ReadAll(file, kMaxSettingsFileBytes);
      if (!text) return false;
      old = std::move(*text);
      info = *about;
      exists = true;
    }
  }
  const std::string text = change(old);
  // The limit of reading binds the file a write leaves, not only the one it finds: a file
  // grown past it would read as defaults at every later start.
  if (text.size() > kMaxSettingsFileBytes) return false;
  files::MakeFileSizeLimitAFailure();

  // Made no more readable than the file it replaces, until it takes that file's mode.
  std::optional<Temporary> temporary =
      CreateTemporaryBeside(*target, exists ? info.mode & 0666 : 0666);
  if (!temporary) return false;
  bool written = !exists || files::TakeOwnerAndMode(temporary->file, info);
  written = written && files::WriteAll(temporary->file, text) && files::Flush(temporary->file);
  // Renamed while its lock is held, so no cleaning can take it first.
  written = written && files::RenameOver(temporary->path, *target);
  written = temporary->file.Close() && written;
  if (!written) files::Remove(temporary->path);
  return written;
}

void CopyFileIfAbsent(const std::string& from, const std::string& to) {
  files::FileInfo source;
  const std::optional<std::string> sourceTarget = SettingsFileTarget(from);
  const std::optional<std::string> bytes =
      sourceTarget ? ReadRegularFile(*sourceTarget, &source) : std::nullopt;
  if (!bytes || bytes->empty() || to.empty()) return;  // nothing to start from, or no place
  const std::optional<std::string> target = SettingsFileTarget(to);
  if (!target || files::InfoOfName(*target)) return;
  std::optional<Temporary> temporary = CreateTemporaryBeside(*target, (source.mode & 0066) | 0600);
  if (!temporary) return;
  const bool complete = files::WriteAll(temporary->file, *bytes) && files::Flush(temporary->file);
  // A file that another copy of the program made meanwhile stays: the link then fails. A
  // folder that holds no links (a FAT stick) takes the copy by renaming instead.
  Failure failure = Failure::None;
  if (complete && !files::LinkNew(temporary->path, *target, &failure) &&
      failure != Failure::Taken && !files::InfoOfName(*target) &&
      files::RenameOver(temporary->path, *target))
    return;
  files::Remove(temporary->path);
}

}  // namespace tarvola
