#include "settings/inifile.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <filesystem>

#include "settings/file_replace.h"
#include "settings/test_folder.h"
#ifdef _WIN32
#include "settings/wide_path.h"
#else
#include "support/unprivileged.h"
#endif

namespace tarvola {
namespace {

using testing::ReadFile;
using testing::TestFolder;
using testing::WriteFile;

// ASCII text in UTF-16 with its byte-order mark, as a Windows editor saves "Unicode".
std::string Utf16(std::string_view ascii, bool little) {
  std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
  for (char c : ascii) {
    bytes += little ? c : '\0';
    bytes += little ? '\0' : c;
  }
  return bytes;
}

// Each file is read for ReadString("Form", key, "<default>").
TEST(TIniFileRead, FindsKeysTheWayTheProfileFunctionsDo) {
  struct Case {
    const char* what;
    std::string file;
    const char* key;
    const char* value;
  } const cases[] = {
      {"names match without regard to case", "[form]\r\nTOP=5\r\n", "Top", "5"},
      {"blanks around key and value", "[ Form ]\r\n\t Top  =  5 \t\r\n", "Top", "5"},
      {"blanks inside a key count", "[Form]\r\nround to= 3\r\n", "round to", "3"},
      {"line feeds alone", "[Form]\nTop=5\nLeft=6\n", "Left", "6"},
      {"byte-order mark", "\xEF\xBB\xBF[Form]\r\nTop=5", "Top", "5"},
      {"last line without line end", "[Form]\r\nTop=5", "Top", "5"},
      {"the value keeps later =", "[Form]\r\npage=a=b\r\n", "page", "a=b"},
      {"an empty value is a value", "[Form]\r\npage=\r\n", "page", ""},
      {"text after ] is ignored", "[Form] ; main\r\nTop=4\r\n", "Top", "4"},
      {"first of two keys wins", "[Form]\r\nTop=1\r\ntop=2\r\n", "Top", "1"},
      {"a line without = is skipped", "[Form]\r\nTop\r\nTop=3\r\n", "Top", "3"},
      {"key before any section", "Top=1\r\n[Form]\r\n", "Top", "<default>"},
      {"comment", "[Form]\r\n;Top=1\r\n  ; Left=2\r\n", "Top", "<default>"},
      {"key of another section", "[Other]\r\nTop=1\r\n[Form]\r\nLeft=2\r\n", "Top", "<default>"},
      {"only the first section of a name counts", "[Form]\r\nA=1\r\n[FORM]\r\nTop=2\r\n", "Top",
       "<default>"},
      {"a [ line without ] is no section", "[Form\r\nTop=4\r\n", "Top", "<default>"},
      {"a value cannot run past its line", "[Form]\r\npage=\r\nTop=1\r\n", "page", ""},
      {"empty file", "", "Top", "<default>"},
      {"binary", std::string("\0\xFF\xFE[Form\0]\r\n\x01Top=1\0", 18), "Top", "<default>"},
      {"UTF-16, little-endian", Utf16("[Form]\r\nTop=5\r\n", true), "Top", "5"},
      {"UTF-16, big-endian", Utf16("[Form]\r\nTop=5\r\n", false), "Top", "5"},
      {"CR alone ends a line", "[Form]\rTop=5\rLeft=6\r", "Left", "6"},
      {"CRs before LF are one line end", "[Form]\r\r\nTop=5\r\r\n", "Top", "5"},
  };
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(path, c.file);
    EXPECT_EQ(TIniFile(path).ReadString("Form", c.key, "<default>"), c.value);
  }
}

TEST(TIniFileRead, NumbersAndBooleansFallBackKeyByKey) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteFile(path, "[Form]\r\nHeight= 0x10 \r\nWidth=abc\r\nuse_round=5\r\nround to=yes\r\nA=0\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("Form", "Height", 129), 16);
  EXPECT_EQ(ini.ReadInteger("Form", "Width", 777), 777);
  EXPECT_EQ(ini.ReadInteger("Form", "Missing", -1), -1);
  EXPECT_TRUE(ini.ReadBool("Form", "use_round", false));
  EXPECT_FALSE(ini.ReadBool("Form", "round to", false));
  EXPECT_TRUE(ini.ReadBool("Form", "round to", true));
  EXPECT_FALSE(ini.ReadBool("Form", "A", true));
}

TEST(TIniFileRead, ThingsThatAreNotASettingsFileGiveTheDefaults) {
  TestFolder folder;
  const std::string missing = folder / "Tarvola.INI";
  EXPECT_EQ(TIniFile(missing).ReadInteger("Form", "Top", 7), 7);

#ifdef _WIN32
  // A pipe that nobody writes: opening must not block. A device name in any folder is the
  // device.
  const std::wstring pipeName = L"\\\\.\\pipe\\tarvola-" + std::to_wstring(GetCurrentProcessId());
  HANDLE pipe =
      CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  EXPECT_EQ(TIniFile(Utf8Path(pipeName)).ReadInteger("Form", "Top", 7), 7);
  CloseHandle(pipe);
  EXPECT_EQ(TIniFile(folder / "NUL").ReadInteger("Form", "Top", 7), 7);
#else
  const std::string pipe = folder / "pipe.INI";  // nobody writes it: opening must not block
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_EQ(TIniFile(pipe).ReadInteger("Form", "Top", 7), 7);
  EXPECT_EQ(TIniFile("/dev/zero").ReadInteger("Form", "Top", 7), 7);
#endif

  EXPECT_EQ(TIniFile(folder.Path()).ReadInteger("Form", "Top", 7), 7);

  const std::string huge = folder / "huge.INI";
  WriteFile(huge, "[Form]\r\nTop=1\r\n" + std::string(kMaxSettingsFileBytes, ';'));
  EXPECT_EQ(TIniFile(huge).ReadInteger("Form", "Top", 7), 7);
}

TEST(TIniFileWrite, NewFileHoldsTheKeysInWriteOrderWithCrLf) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  TIniFile ini(path);
  ini.WriteInteger("Form", "Top", -5);
  ini.WriteBool("Form", "use_round", true);
  ini.WriteString("Form", "page", "TabSheet9");
  ini.WriteBool("Form", "use_round", false);
  EXPECT_EQ(ReadFile(path), "[Form]\r\nTop=-5\r\nuse_round=0\r\npage=TabSheet9\r\n");
  EXPECT_EQ(ini.ReadInteger("FORM", "top", 0), -5);
}

TEST(TIniFileWrite, RewritesInPlaceAndKeepsEveryOtherLineByteForByte) {
  struct Case {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  } const cases[] = {
      {"existing key, other case, in a file of LF lines with comments and other sections",
       "\xEF\xBB\xBF; kept\n[Other]\nTop=9\n\n[form]\n  top = 5  \nUnknown=x\n;c\n\n[Last]\nA=1",
       "Form", "Top", "0",
       "\xEF\xBB\xBF; kept\n[Other]\nTop=9\n\n[form]\ntop=0\r\nUnknown=x\n;c\n\n[Last]\nA=1"},
      {"new key after the section's last line, before the blank lines",
       "[Form]\r\nTop=5\r\n; note\r\n\r\n\r\n[Other]\r\nB=2\r\n", "Form", "Left", "7",
       "[Form]\r\nTop=5\r\n; note\r\nLeft=7\r\n\r\n\r\n[Other]\r\nB=2\r\n"},
      {"new key in a last section without line end", "[A]\r\nx=1\r\n[Form]\r\nTop=5", "Form",
       "Left", "7", "[A]\r\nx=1\r\n[Form]\r\nTop=5\r\nLeft=7\r\n"},
      {"new key in an empty section", "[Form]\r\n[B]\r\n", "Form", "Left", "7",
       "[Form]\r\nLeft=7\r\n[B]\r\n"},
      {"only the first of two keys is rewritten", "[Form]\r\nTop=1\r\nTop=2\r\n", "Form", "Top",
       "3", "[Form]\r\nTop=3\r\nTop=2\r\n"},
      {"a key outside any section is not the section's", "Top=1\r\n", "Form", "Top", "3",
       "Top=1\r\n[Form]\r\nTop=3\r\n"},
      {"new section after a last line without line end", "[Other]\r\nB=2", "Form", "Top", "3",
       "[Other]\r\nB=2\r\n[Form]\r\nTop=3\r\n"},
      {"a value stops at its line end", "[Form]\r\nA=1\r\n", "Form", "page", "x\r\n[Evil]\r\n",
       "[Form]\r\nA=1\r\npage=x\r\n"},
      {"a file of CR lines: a key rewritten", "[Form]\rTop=5\rLeft=6\r", "Form", "Top", "0",
       "[Form]\rTop=0\r\nLeft=6\r"},
      {"a file of CR lines: a key added", "[Form]\rTop=5\r", "Form", "Left", "7",
       "[Form]\rTop=5\rLeft=7\r\n"},
      {"a file of CR lines: a section added", "[A]\rx=1\r", "Form", "Top", "3",
       "[A]\rx=1\r[Form]\r\nTop=3\r\n"},
      {"UTF-16 stays UTF-16", Utf16("[Form]\r\nTop=5\r\n", true), "Form", "Left", "7",
       Utf16("[Form]\r\nTop=5\r\nLeft=7\r\n", true)},
      {"big-endian UTF-16 too", Utf16("[Form]\r\nTop=5", false), "Form", "Top", "6",
       Utf16("[Form]\r\nTop=6\r\n", false)},
  };
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(path, c.before);
    TIniFile(path).WriteString(c.section, c.key, c.value);
    EXPECT_EQ(ReadFile(path), c.after);
  }
}

#ifndef _WIN32
// POSIX only: Windows keeps no permission bits and no umask, and only an administrator makes
// symbolic links there; the Windows build keeps the file's attributes instead (below).
TEST(TIniFileWrite, KeepsPermissionBitsAndFollowsSymbolicLinks) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteFile(path, "[Form]\r\nTop=1\r\n");
  struct stat info;
  // The new file is made no more readable than the old one, less the umask (0644 for 0664
  // under 022), and then takes the old one's bits: a group-writable file stays so.
  const mode_t umaskBefore = ::umask(022);
  for (const mode_t mode : {0640u, 0664u}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    TIniFile(path).WriteInteger("Form", "Top", 2);
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
  }
  ::umask(umaskBefore);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // A file in a group that is not the saver's own keeps its group: root's test user's group,
  // or another group of the user's.
  const gid_t group = [] {
    if (::geteuid() == 0) return testing::UnprivilegedUser().gid;
    gid_t groups[256];
    const int n = ::getgroups(256, groups);
    for (int i = 0; i < n; ++i)
      if (groups[i] != ::getegid()) return groups[i];
    return ::getegid();
  }();
  ASSERT_NE(group, ::getegid()) << "the user is in no other group to give the file";
  ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), group), 0);
  TIniFile(path).WriteInteger("Form", "Top", 2);
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_gid, group);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  const std::string link = folder / "link.INI";
  ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
  TIniFile(link).WriteInteger("Form", "Top", 3);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(path), "[Form]\r\nTop=3\r\n");

  // A link whose target is missing, named relative to the link's folder or by a full path,
  // and through a second link: the write creates the target and the links stay links.
  TestFolder elsewhere;
  const struct {
    std::string link, target, named;
  } dangling[] = {
      {folder / "relative.INI", folder / "made.INI", "made.INI"},
      {folder / "absolute.INI", elsewhere / "made.INI", elsewhere / "made.INI"},
      {folder / "chain.INI", elsewhere / "chained.INI", "chain2.INI"},
  };
  ASSERT_EQ(::symlink((elsewhere / "chained.INI").c_str(), (folder / "chain2.INI").c_str()), 0);
  for (const auto& d : dangling) {
    SCOPED_TRACE(d.link);
    ASSERT_EQ(::symlink(d.named.c_str(), d.link.c_str()), 0);
    TIniFile(d.link).WriteInteger("Form", "Top", 4);
    EXPECT_TRUE(std::filesystem::is_symlink(d.link));
    EXPECT_EQ(ReadFile(d.target), "[Form]\r\nTop=4\r\n");
    EXPECT_EQ(TIniFile(d.link).ReadInteger("Form", "Top", 0), 4);
  }

  const std::string fresh = folder / "fresh.INI";
  mode_t old = ::umask(027);
  TIniFile(fresh).WriteInteger("Form", "Top", 3);
  ::umask(old);
  ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}
#endif

void ExpectWriteRefused(const std::string& path) {
  try {
    TIniFile(path).WriteInteger("Form", "Top", 1);
    ADD_FAILURE() << "no error for " << path;
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), "Unable to write to " + path);
  }
}

// Only the file itself may remain in the folder: no temporary file is left behind.
std::size_t EntriesIn(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

#ifdef _WIN32

bool SetAttributes(const std::string& path, DWORD attributes) {
  return SetFileAttributesW(WidePath(path).c_str(), attributes) != 0;
}

DWORD Attributes(const std::string& path) { return GetFileAttributesW(WidePath(path).c_str()); }

// A replacement keeps the file's attributes, so a file hidden by the last save stays hidden
// while the next one writes its keys; a read-only file is write-protected and stays as it is.
TEST(TIniFileWrite, KeepsTheAttributesAndRefusesAReadOnlyFile) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteFile(path, "[Form]\r\nTop=1\r\n");
  ASSERT_TRUE(SetAttributes(path, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  TIniFile(path).WriteInteger("Form", "Top", 2);
  EXPECT_EQ(ReadFile(path), "[Form]\r\nTop=2\r\n");
  EXPECT_EQ(
      Attributes(path) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY),
      static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));

  ASSERT_TRUE(SetAttributes(path, FILE_ATTRIBUTE_READONLY));
  ExpectWriteRefused(path);  // a rename alone would replace it
  ASSERT_TRUE(SetAttributes(path, FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(ReadFile(path), "[Form]\r\nTop=2\r\n");
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

// Windows cannot rename over a file that another program holds open without sharing its
// deletion: the save waits a moment for it, then gives up with the file whole.
TEST(TIniFileWrite, AFileHeldOpenByAnotherProgramStaysWhole) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::string text = "[Form]\r\nTop=1\r\n";
  WriteFile(path, text);
  HANDLE holder =
      CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  ExpectWriteRefused(path);
  CloseHandle(holder);
  EXPECT_EQ(ReadFile(path), text);
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
  TIniFile(path).WriteInteger("Form", "Top", 2);  // let go, the file is written again
  EXPECT_EQ(ReadFile(path), "[Form]\r\nTop=2\r\n");
}

// Paths are UTF-8 in the program and reach the system as what they say.
TEST(TIniFileWrite, NonAsciiFolderAndFileNames) {
  TestFolder folder;
  const std::string programs = folder / "Программы";
  ASSERT_TRUE(std::filesystem::create_directory(testing::FsPath(programs)));
  const std::string path = programs + "/Перевод.INI";
  TIniFile(path).WriteInteger("Form", "Top", 3);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(WidePath(path))));
  EXPECT_EQ(TIniFile(path).ReadInteger("Form", "Top", 0), 3);
  ExpectWriteRefused(programs + "/\xFF.INI");  // not UTF-8: names no file
}

#else

// POSIX only: an unprivileged user in a child process (fork, setuid) and permission bits.
TEST(TIniFileWrite, WriteProtectedFileOrFolderGivesTheErrorAndKeepsTheFile) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::string text = "[Form]\r\nTop=5\r\n";
  WriteFile(path, text);
  testing::GiveToTestUser(folder.Path());

  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  testing::RunUnprivileged([&] { ExpectWriteRefused(path); });  // a rename alone would replace it
  EXPECT_EQ(ReadFile(path), text);

  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
  testing::RunUnprivileged([&] { ExpectWriteRefused(path); });
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
  EXPECT_EQ(ReadFile(path), text);
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

#endif

TEST(TIniFileWrite, PathsThatCannotHoldTheFileGiveTheError) {
  TestFolder folder;
  ExpectWriteRefused(folder / "missing/Tarvola.INI");
  ExpectWriteRefused(folder.Path());  // a folder in place of the file
#ifdef _WIN32
  ExpectWriteRefused(folder / "NUL");  // a device
#else
  ExpectWriteRefused("/proc/self/Tarvola.INI");
#endif
  const std::string huge = folder / "huge.INI";
  const std::string text = "[Form]\r\n" + std::string(kMaxSettingsFileBytes, ';');
  WriteFile(huge, text);
  ExpectWriteRefused(huge);
  EXPECT_EQ(ReadFile(huge), text);
}

// Reading and writing share one limit, applied to the file a write would leave: a write
// that would grow the file past it is refused, so no save makes a file that the next start
// would read as defaults.
TEST(TIniFileWrite, NoWriteLeavesAFileTooLargeToBeRead) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::string head = "[Form]\r\nTop=1\r\n", tail = "\r\n";
  // "Left=2\r\n" (8 bytes) just fits: the file ends at the limit exactly, and reads.
  const std::string text =
      head + std::string(kMaxSettingsFileBytes - head.size() - tail.size() - 8, ';') + tail;
  WriteFile(path, text);
  TIniFile(path).WriteInteger("Form", "Left", 2);
  EXPECT_EQ(std::filesystem::file_size(path), kMaxSettingsFileBytes);
  EXPECT_EQ(TIniFile(path).ReadInteger("Form", "Left", 7), 2);
  // One byte more would be past it: refused, the file as it was and still read.
  const std::string full = ReadFile(path);
  EXPECT_THROW(TIniFile(path).WriteInteger("Form", "Top", 10), EIniFileException);
  EXPECT_TRUE(ReadFile(path) == full) << "the file changed";
  EXPECT_EQ(TIniFile(path).ReadInteger("Form", "Top", 7), 1);
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

#ifndef _WIN32
// POSIX only: Windows has no file-size limit of a process to stand in for a full disk.
// A full disk, imitated with a file-size limit, which binds root too: the write fails in
// the middle of the new text, and the old file stays whole.
TEST(TIniFileWrite, FailureInTheMiddleOfTheWriteLeavesTheOldFileWhole) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::string text = "[Form]\r\nTop=5\r\n" + std::string(60, ';') + "\r\n";
  WriteFile(path, text);

  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 40;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  ExpectWriteRefused(path);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(ReadFile(path), text);
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

#endif

#ifdef _WIN32

// A save writing its temporary file: open, and locked as the save locks it.
class HeldByAWriter {
 public:
  explicit HeldByAWriter(const std::string& path)
      : file_(CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {
    OVERLAPPED whole{};
    locked_ = file_ != INVALID_HANDLE_VALUE &&
              LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole);
  }
  HeldByAWriter(const HeldByAWriter&) = delete;
  HeldByAWriter& operator=(const HeldByAWriter&) = delete;
  ~HeldByAWriter() { Release(); }
  bool Locked() const { return locked_; }
  void Release() {
    if (file_ == INVALID_HANDLE_VALUE) return;
    OVERLAPPED whole{};
    UnlockFileEx(file_, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE file_;
  bool locked_ = false;
};

std::string SomeProcessId() { return std::to_string(GetCurrentProcessId() + 4); }
std::string OwnProcessId() { return std::to_string(GetCurrentProcessId()); }

#else

class HeldByAWriter {
 public:
  explicit HeldByAWriter(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
  }
  HeldByAWriter(const HeldByAWriter&) = delete;
  HeldByAWriter& operator=(const HeldByAWriter&) = delete;
  ~HeldByAWriter() { Release(); }
  bool Locked() const { return locked_; }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool locked_ = false;
};

// A process id that no process has: a child that has ended and been reaped.
std::string SomeProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return std::to_string(child);
}
std::string OwnProcessId() { return std::to_string(::getpid()); }

#endif

// Start-up removes only what killed saves of this program left: the user's own temporary
// files that no writer holds, beside the file and beside a link's target.
TEST(RemoveStaleTemporaryFiles, OnlyTheUsersOwnThatNoWriterHolds) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::string gone = SomeProcessId(), alive = OwnProcessId();
  const std::string removed[] = {
      ".Tarvola.INI." + gone + "-0.tmp",  // the names of earlier versions
      ".Tarvola.INI." + gone + "-17.tmp",
      ".Tarvola.INI." + alive + "-0.tmp",  // a live process's name proves nothing
      ".Tarvola.INI.k3Xq9mB0aZ7c.tmp",
  };
  const std::string held = ".Tarvola.INI.Writing12345.tmp";  // a save writing it right now
  const std::string othersFile = ".Tarvola.INI.Others123456.tmp";
  const std::string kept[] = {
      "Tarvola.INI",
      ".Tarvola.INI.lock",
      held,
#ifndef _WIN32  // POSIX only: another user's file (Windows counts every file as the user's)
      othersFile,
#endif
      ".Other.INI." + gone + "-0.tmp",
      "Tarvola.INI." + gone + "-0.tmp",
      ".Tarvola.INI." + gone + "-0.tmp~",
      ".Tarvola.INI..tmp",
      ".Tarvola.INI.a.b.tmp",
#ifndef _WIN32  // Windows takes names that differ only in case for one name
      ".tarvola.ini." + gone + "-0.tmp",
#endif
  };
  for (const std::string& name : removed) WriteFile(folder / name, "[Form]\r\nTo");
  for (const std::string& name : kept) WriteFile(folder / name, "x");
#ifndef _WIN32
  testing::GiveToTestUser(folder / othersFile);
#endif
  HeldByAWriter writer(folder / held);
  ASSERT_TRUE(writer.Locked());
  const std::string notAFile = folder / (".Tarvola.INI." + gone + "-5.tmp");
  ASSERT_TRUE(std::filesystem::create_directory(notAFile));

  EXPECT_EQ(RemoveStaleTemporaryFiles(path), 4);
  for (const std::string& name : removed) EXPECT_FALSE(std::filesystem::exists(folder / name));
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(notAFile));
  writer.Release();

#ifndef _WIN32  // POSIX only: symbolic links, which only an administrator makes on Windows
  // Through a link, the temporary files lie beside its target.
  TestFolder other;
  const std::string link = other / "Tarvola.INI";
  ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
  WriteFile(folder / removed[0], "x");
  WriteFile(other / removed[1], "x");
  EXPECT_EQ(RemoveStaleTemporaryFiles(link), 3);  // the one held before is free now
  EXPECT_FALSE(std::filesystem::exists(folder / removed[0]));
  EXPECT_FALSE(std::filesystem::exists(other / removed[1]));
#endif
}

}  // namespace
}  // namespace tarvola
