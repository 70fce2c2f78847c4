// The settings file in a folder that another user can write (a sticky 1777 folder, a 2775
// group folder), and under several copies of the program on slow disks: nothing another user
// plants redirects, leaks or cancels a save, and no copy reads or writes a mix of two saves.
// The two users are two ordinary users; the slow disk is a library that delays every fsync.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "settings/file_replace.h"
#include "settings/inifile.h"
#include "settings/settings_path.h"
#include "settings/test_folder.h"
#include "settings/window_settings.h"
#include "support/unprivileged.h"

extern char** environ;

namespace tarvola {
namespace {

using testing::ReadFile;
using testing::TestFolder;
using testing::TestUser;
using testing::UnprivilegedChild;
using testing::WriteFile;

// Two windows that differ in every key (0 and 1), and a third one (2) that differs from both.
WindowSettings Window(int which) {
  WindowSettings window;
  window.bounds = WindowSettings::Bounds{.top = 0, .left = 0, .height = 129, .width = 1024};
  if (which == 2) {
    window.page = "TabSheet5";
    window.List(UnitList::MassBox_2) = 4;
  } else if (which == 1) {
    for (UnitList list : kUnitLists) window.List(list) = 1;
    window.bounds = WindowSettings::Bounds{.top = 300, .left = 40, .height = 140, .width = 600};
    window.windowState = kStateMinimised;
    window.color = 255;
    window.page = "TabSheet8";
    window.places = 3;
    window.rounding = true;
    window.align = 2;
    window.formStyle = fsNormal;
  }
  return window;
}

// The file a window's save leaves when it saves alone.
std::string Alone(int which) {
  TestFolder folder;
  WriteWindowSettings(folder / "Tarvola.INI", Window(which));
  return ReadFile(folder / "Tarvola.INI");
}

// This test program run again as another copy of the program, in a process of its own (with
// a slow disk, in another pid namespace): the environment says what it does, before any test.
//   TARVOLA_TEST_SAVE=<which><path>   saves Window(which) to path; status 1 when refused
//   TARVOLA_TEST_CLEAN=<path>         removes the stale temporary files beside path
const bool kRunAsCopy = [] {
  if (const char* save = std::getenv("TARVOLA_TEST_SAVE")) {
    try {
      WriteWindowSettings(save + 1, Window(save[0] - '0'));
    } catch (const EIniFileException&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  if (const char* clean = std::getenv("TARVOLA_TEST_CLEAN")) {
    RemoveStaleTemporaryFiles(clean);
    ::_exit(0);
  }
  return false;
}();

std::string ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// Starts this program as a copy with the extra environment.
pid_t StartCopy(const std::vector<std::string>& extra) {
  std::vector<std::string> settings(extra);
  for (char** e = environ; *e; ++e) settings.emplace_back(*e);
  std::vector<char*> env;
  for (std::string& s : settings) env.push_back(s.data());
  env.push_back(nullptr);
  std::string program = ThisProgram();
  char* argv[] = {program.data(), nullptr};
  pid_t pid = -1;
  if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) return -1;
  return pid;
}

bool ExitedWith(pid_t pid, int code) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// Polls until the condition holds; false when the deadline passes first.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A child's signal that it has got where it should (holds a lock, made a file).
class Signal {
 public:
  Signal() {
    if (::pipe(ends_) != 0) std::abort();
  }
  ~Signal() {
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  void Give() { [[maybe_unused]] const ssize_t n = ::write(ends_[1], "s", 1); }
  bool Taken() {
    char c;
    return ::read(ends_[0], &c, 1) == 1;
  }

 private:
  int ends_[2];
};

// The copies of trials of two copies closing at once, each saving through its own path
// (paths[i] saves Window(i)), released together: how many left a file that neither saves alone.
int MixedSaves(const TestUser& user, const std::array<std::string, 2>& paths,
               const std::string& result, int trials, const std::string& configHome = {}) {
  const std::string alone[2] = {Alone(0), Alone(1)};
  int mixed = 0;
  for (int trial = 0; trial < trials; ++trial) {
    std::filesystem::remove(result);
    std::vector<std::unique_ptr<UnprivilegedChild>> copies;
    for (int i = 0; i < 2; ++i) {
      copies.push_back(std::make_unique<UnprivilegedChild>(user, [&, i] {
        if (!configHome.empty()) ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        EXPECT_NO_THROW(WriteWindowSettings(paths[i], Window(i)));
      }));
    }
    for (auto& copy : copies) copy->Go();
    for (auto& copy : copies) EXPECT_TRUE(copy->Succeeded()) << "trial " << trial;
    const std::string text = ReadFile(result);
    if (text != alone[0] && text != alone[1]) ++mixed;
  }
  return mixed;
}

// A folder that the user and another user can both write, with the user's own private
// folder (their home: configuration folder, private files) beside it.
struct SharedFolder {
  enum Kind { Sticky, Group };
  explicit SharedFolder(Kind kind)
      : user(testing::UnprivilegedUser()), other(testing::SecondUnprivilegedUser()) {
    home = root / "home";
    config = home + "/config";
    shared = root / "shared";
    std::filesystem::create_directories(config);
    std::filesystem::create_directory(shared);
    ::chmod(root.Path().c_str(), 0755);
    testing::GiveToTestUser(home);
    ::chmod(home.c_str(), 0700);
    if (kind == Sticky) {
      ::chmod(shared.c_str(), 01777);
    } else {
      // The user's folder, which the other user writes as a member of its group.
      if (::chown(shared.c_str(), user.uid, other.gid) != 0) ADD_FAILURE() << "chown";
      ::chmod(shared.c_str(), 02775);
    }
  }
  TestFolder root;
  TestUser user, other;
  std::string home, config, shared;
  std::string Beside() const { return shared + "/Tarvola.INI"; }
  std::string Own() const { return config + "/Tarvola/Tarvola.INI"; }
  // Runs body as the user, with the user's configuration folder.
  void AsUser(const std::function<void()>& body) const {
    testing::RunUnprivileged(
        [&] {
          ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
          ::umask(022);
          body();
        },
        user);
  }
  void AsOther(const std::function<void()>& body) const { testing::RunUnprivileged(body, other); }
};

const char* KindName(SharedFolder::Kind kind) {
  return kind == SharedFolder::Sticky ? "sticky 1777 folder" : "2775 group folder";
}

// The first close of a copy run from the shared folder: where the file is, then the save.
void FirstClose(const SharedFolder& folder, int which = 0) {
  const SettingsLocation location = LocateSettings(folder.Beside(), folder.config);
  PrepareForSaving(location);
  EXPECT_NO_THROW(WriteWindowSettings(location.file, Window(which)));
}

TEST(SharedFolder, ALinkAnotherUserPlantedIsNeverWrittenThrough) {
  for (SharedFolder::Kind kind : {SharedFolder::Sticky, SharedFolder::Group}) {
    for (const bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(KindName(kind)) + (dangling ? ", dangling link" : ", link"));
      SharedFolder folder(kind);
      const std::string gitconfig = folder.home + "/.gitconfig";
      const std::string rc = folder.home + "/.ssh/rc";
      const std::string mine = "[user]\n\tname = me\n";
      folder.AsUser([&] {
        WriteFile(gitconfig, mine);
        std::filesystem::create_directory(folder.home + "/.ssh");
      });
      folder.AsOther([&] {
        ASSERT_EQ(::symlink((dangling ? rc : gitconfig).c_str(), folder.Beside().c_str()), 0);
      });
      folder.AsUser([&] {
        EXPECT_THROW(TIniFile(folder.Beside()).WriteInteger("Form", "Top", 1), EIniFileException);
        EXPECT_EQ(LocateSettings(folder.Beside(), folder.config).file, folder.Own());
        FirstClose(folder);
        EXPECT_EQ(ReadFile(gitconfig), mine);
        EXPECT_FALSE(std::filesystem::exists(rc));
        EXPECT_EQ(ReadFile(folder.Own()), Alone(0));
      });
    }
  }
  // The user's own link there is followed, as everywhere.
  SharedFolder folder(SharedFolder::Sticky);
  const std::string target = folder.home + "/mine.INI";
  folder.AsUser([&] {
    ASSERT_EQ(::symlink(target.c_str(), folder.Beside().c_str()), 0);
    EXPECT_EQ(LocateSettings(folder.Beside(), folder.config).file, folder.Beside());
    FirstClose(folder);
    EXPECT_EQ(ReadFile(target), Alone(0));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Beside()));
  });
}

// Names in the file's place that a save cannot replace there, or that are no settings file,
// made by the other user (open to everyone, so that only their kind stops a save) or by the
// user: each sends the settings to the user's own copy, which starts afresh (nothing of the
// name is read: another user's file there may have been planted) and saves without an error.
TEST(SharedFolder, ANameThatCannotBeReplacedThereSendsTheSaveToTheUsersOwnCopy) {
  enum Entry { Pipe, Folder, Socket, Large, OpenFile };
  const struct {
    Entry entry;
    const char* what;
  } entries[] = {
      {Pipe, "a FIFO"},          {Folder, "a folder"},
      {Socket, "a socket"},      {Large, "a file over the 4 MiB limit"},
      {OpenFile, "a 0666 file"},
  };
  const std::string planted = "[Form]\r\nalign=1\r\nplanted=1\r\n";
  for (SharedFolder::Kind kind : {SharedFolder::Sticky, SharedFolder::Group}) {
    for (const bool byOther : {true, false}) {
      for (const auto& e : entries) {
        if (!byOther && e.entry == OpenFile) continue;  // the user's own file: the usual case
        SCOPED_TRACE(std::string(KindName(kind)) + ", " + e.what +
                     (byOther ? " of the other user" : " of the user's own"));
        SharedFolder folder(kind);
        const std::string name = folder.Beside();
        auto make = [&] {
          switch (e.entry) {
            case Pipe:
              ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0);
              break;
            case Folder:
              ASSERT_EQ(::mkdir(name.c_str(), 0777), 0);
              break;
            case Socket: {
              const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
              sockaddr_un address{};
              address.sun_family = AF_UNIX;
              ASSERT_LT(name.size(), sizeof address.sun_path);
              name.copy(address.sun_path, name.size());
              ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
              ::close(fd);
              break;
            }
            case Large:
              WriteFile(name, planted + std::string(kMaxSettingsFileBytes, ';'));
              break;
            case OpenFile:
              WriteFile(name, planted);
              break;
          }
          ::chmod(name.c_str(), e.entry == Folder || e.entry == Socket ? 0777 : 0666);
        };
        if (byOther)
          folder.AsOther(make);
        else
          folder.AsUser(make);
        folder.AsUser([&] {
          const SettingsLocation location = LocateSettings(name, folder.config);
          EXPECT_EQ(location.file, folder.Own());
          EXPECT_EQ(location.startingPoint, "");
          EXPECT_EQ(ReadWindowSettings(FileToRead(location)).align, 0);
          FirstClose(folder);
          EXPECT_EQ(ReadFile(folder.Own()), Alone(0));
        });
      }
    }
  }
}

TEST(SharedFolder, NoCopyIsMoreReadableThanTheFileItStartsFrom) {
  const std::string secret = "[Form]\r\nsecret=42\r\n";
  for (SharedFolder::Kind kind : {SharedFolder::Sticky, SharedFolder::Group}) {
    SCOPED_TRACE(KindName(kind));
    SharedFolder folder(kind);
    const std::string file = folder.home + "/secret.txt";
    folder.AsUser([&] {
      WriteFile(file, secret);
      ASSERT_EQ(::chmod(file.c_str(), 0400), 0);
    });
    folder.AsOther([&] { ASSERT_EQ(::symlink(file.c_str(), folder.Beside().c_str()), 0); });
    folder.AsUser([&] {
      FirstClose(folder);
      EXPECT_EQ(ReadFile(folder.Own()).find("secret"), std::string::npos);
    });
  }
  // A read-only starting point of the user's own: copied, and no more readable than it was.
  for (const unsigned mode : {0400u, 0440u, 0444u}) {
    SCOPED_TRACE(mode);
    SharedFolder folder(SharedFolder::Sticky);
    folder.AsUser([&] {
      WriteFile(folder.Beside(), secret);
      ASSERT_EQ(::chmod(folder.Beside().c_str(), mode), 0);
      FirstClose(folder);
      EXPECT_TRUE(ReadFile(folder.Own()).starts_with(secret));
      struct stat info;
      ASSERT_EQ(::stat(folder.Own().c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 077, mode & 044) << std::oct << (info.st_mode & 0777);
    });
  }
}

TEST(SharedFolder, PlantedTemporaryNamesDoNotCancelTheSave) {
  for (SharedFolder::Kind kind : {SharedFolder::Sticky, SharedFolder::Group}) {
    SCOPED_TRACE(KindName(kind));
    SharedFolder folder(kind);
    const std::string victim = folder.home + "/made";
    UnprivilegedChild copy(
        folder.user, [&] { EXPECT_NO_THROW(WriteWindowSettings(folder.Beside(), Window(1))); });
    const std::string pid = std::to_string(copy.Pid());
    folder.AsOther([&] {
      for (int n = 0; n < 100; ++n) {
        const std::string name = folder.shared + "/.Tarvola.INI." + pid + "-" + std::to_string(n);
        if (n % 2 == 0)
          WriteFile(name + ".tmp", "x");
        else
          ASSERT_EQ(::symlink(victim.c_str(), (name + ".tmp").c_str()), 0);
      }
    });
    copy.Go();
    EXPECT_TRUE(copy.Succeeded());
    EXPECT_EQ(ReadFile(folder.Beside()), Alone(1));
    EXPECT_FALSE(std::filesystem::exists(victim));
  }
}

// Earlier versions ordered their saves by a lock file beside the settings file; a save takes no
// lock now, and whatever another user plants under that name changes nothing.
TEST(SharedFolder, APlantedLockNeitherStallsNorRedirectsTheSave) {
  enum Plant { HeldOpenLock, PrivateLock, LinkLock };
  const struct {
    Plant plant;
    const char* what;
  } cases[] = {
      {HeldOpenLock, "a lock file others may open, held by its owner"},
      {PrivateLock, "a lock file only its owner may open"},
      {LinkLock, "a link in place of the lock file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedFolder folder(SharedFolder::Sticky);
    const std::string lock = folder.shared + "/.Tarvola.INI.lock";
    const std::string victim = folder.home + "/made";
    std::unique_ptr<UnprivilegedChild> holder;
    Signal held;
    if (c.plant == HeldOpenLock) {
      holder = std::make_unique<UnprivilegedChild>(folder.other, [&] {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0666);
        ::fchmod(fd, 0666);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(4);
        held.Give();
        ::pause();
      });
      holder->Go();
      ASSERT_TRUE(held.Taken());
    } else {
      folder.AsOther([&] {
        if (c.plant == PrivateLock) {
          WriteFile(lock, "");
          ASSERT_EQ(::chmod(lock.c_str(), 0600), 0);
        } else {
          ASSERT_EQ(::symlink(victim.c_str(), lock.c_str()), 0);
        }
      });
    }
    EXPECT_EQ(MixedSaves(folder.user, {folder.Beside(), folder.Beside()}, folder.Beside(), 6,
                         folder.config),
              0);
    EXPECT_FALSE(std::filesystem::exists(victim));
  }
}

// A save leaves the file and nothing else: no lock file, no temporary file.
TEST(SharedFolder, ASaveLeavesNothingButTheFile) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteWindowSettings(path, Window(0));
  WriteWindowSettings(path, Window(1));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Tarvola.INI"});
}

// Copies that reach one file through links in two folders each leave it whole.
TEST(SeveralCopies, LinksInTwoFoldersToOneFileLeaveItWhole) {
  TestFolder root;
  const std::string file = root / "real/Tarvola.INI";
  std::filesystem::create_directories(root / "real");
  std::array<std::string, 2> links;
  for (int i = 0; i < 2; ++i) {
    const std::string folder = root / ("copy" + std::to_string(i));
    std::filesystem::create_directory(folder);
    links[i] = folder + "/Tarvola.INI";
    ASSERT_EQ(::symlink(file.c_str(), links[i].c_str()), 0);
  }
  EXPECT_EQ(MixedSaves({::geteuid(), ::getegid()}, links, file, 40), 0) << "of 40 trials";
}

// A copy that starts while another saves reads the whole of one save, never a mix.
TEST(SeveralCopies, ALoadDuringSavesReadsOneWholeState) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteWindowSettings(path, Window(0));
  std::string expected[2];
  for (int i = 0; i < 2; ++i) {
    TestFolder alone;
    WriteWindowSettings(alone / "Tarvola.INI", Window(i));
    const WindowSettings read = ReadWindowSettings(alone / "Tarvola.INI");
    expected[i] = ReadFile(alone / "Tarvola.INI");
    WriteFile(alone / "again.INI", "");
    WriteWindowSettings(alone / "again.INI", read);
    ASSERT_EQ(ReadFile(alone / "again.INI"), expected[i]) << "the value reads back whole";
  }
  UnprivilegedChild saver({::geteuid(), ::getegid()}, [&] {
    for (int n = 1; n <= 40; ++n) WriteWindowSettings(path, Window(n % 2));
  });
  saver.Go();
  int reads = 0, mixed = 0;
  const std::string again = folder / "again.INI";
  while (::waitpid(saver.Pid(), nullptr, WNOHANG) == 0) {
    const WindowSettings read = ReadWindowSettings(path);
    std::filesystem::remove(again);
    WriteWindowSettings(again, read);
    const std::string text = ReadFile(again);
    if (text != expected[0] && text != expected[1]) ++mixed;
    ++reads;
  }
  EXPECT_EQ(mixed, 0) << "of " << reads << " loads";
  EXPECT_GT(reads, 0);
}

// A save held in the middle (its flush stalled, as on a stick that stops answering for a
// while, or a copy stopped by its debugger): a copy that starts meanwhile reads the whole old
// state at once, a copy that closes meanwhile saves its own whole state, and the held save, let
// go, puts its whole state in place last.
TEST(SlowDisk, AStalledSaveNeitherBlendsNorCancelsAnother) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::string gate = folder / "gate";
  WriteWindowSettings(path, Window(0));
  WriteFile(gate, "");
  const pid_t held = StartCopy({"TARVOLA_TEST_SAVE=1" + path, "LD_PRELOAD=" TARVOLA_SLOW_FSYNC,
                                "TARVOLA_FSYNC_DELAY_MS=0", "TARVOLA_FSYNC_GATE=" + gate,
                                "ASAN_OPTIONS=verify_asan_link_order=0"});
  ASSERT_GT(held, 0);
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(gate + ".waiting"); },
                      std::chrono::seconds(30)));

  TestFolder alone;
  WriteWindowSettings(alone / "read.INI", ReadWindowSettings(path));
  EXPECT_EQ(ReadFile(alone / "read.INI"), Alone(0)) << "a load during the held save";
  EXPECT_NO_THROW(WriteWindowSettings(path, Window(2))) << "a close during the held save";
  EXPECT_EQ(ReadFile(path), Alone(2));

  std::filesystem::remove(gate);
  EXPECT_TRUE(ExitedWith(held, 0));
  EXPECT_EQ(ReadFile(path), Alone(1));
}

// What a power cut may leave: the new file is flushed to the disk before it is renamed into
// place, so the name never leads to a file whose bytes were not written yet.
TEST(SlowDisk, TheNewFileIsFlushedBeforeItIsRenamedIntoPlace) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::string log = folder / "calls";
  const pid_t saver = StartCopy({"TARVOLA_TEST_SAVE=1" + path, "LD_PRELOAD=" TARVOLA_SLOW_FSYNC,
                                 "TARVOLA_FSYNC_DELAY_MS=0", "TARVOLA_FSYNC_LOG=" + log,
                                 "ASAN_OPTIONS=verify_asan_link_order=0"});
  ASSERT_GT(saver, 0);
  ASSERT_TRUE(ExitedWith(saver, 0));
  EXPECT_EQ(ReadFile(path), Alone(1));
  std::vector<std::string> flushed, renamed;
  std::istringstream calls(ReadFile(log));
  for (std::string line; std::getline(calls, line);) {
    if (line.starts_with("fsync ")) flushed.push_back(line.substr(6));
    if (line.starts_with("rename ") && line.ends_with(" " + path)) {
      const std::string from = line.substr(7, line.size() - 8 - path.size());
      renamed.push_back(from);
      EXPECT_NE(std::find(flushed.begin(), flushed.end(), from), flushed.end())
          << from << " renamed over the file unflushed; calls:\n"
          << ReadFile(log);
    }
  }
  EXPECT_EQ(renamed.size(), 1u) << "one replacement per save; calls:\n" << ReadFile(log);
}

// Times beyond 2262 (a clock set far ahead, a file from such a clock) do not fit a count of
// nanoseconds in 64 bits; a save and a load must still work under such a clock.
TEST(FileTimes, ASaveUnderAClockInTheYear9999) {
  ASSERT_STRNE(TARVOLA_LIBFAKETIME, "") << "libfaketime is missing: scripts/deps.sh --test";
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteWindowSettings(path, Window(0));
  const pid_t saver =
      StartCopy({"TARVOLA_TEST_SAVE=1" + path, "LD_PRELOAD=" TARVOLA_LIBFAKETIME,
                 "FAKETIME=@9999-12-31 23:59:55", "ASAN_OPTIONS=verify_asan_link_order=0"});
  ASSERT_GT(saver, 0);
  EXPECT_TRUE(ExitedWith(saver, 0));
  EXPECT_EQ(ReadFile(path), Alone(1));
}

// A copy that starts in another pid namespace (a container, a sandbox) sees none of this
// one's processes: it removes only temporary files that no writer holds.
TEST(StaleTemporaryFiles, ACleaningInAnotherPidNamespaceKeepsTheFilesBeingWritten) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteFile(path, "[Form]\r\n");
  Signal writing;
  std::string held;
  UnprivilegedChild writer({::geteuid(), ::getegid()}, [&] {
    // Named as a running save names its file, and held as it holds it while it writes.
    const std::string name = folder / (".Tarvola.INI." + std::to_string(::getpid()) + "-0.tmp");
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(4);
    writing.Give();
    ::pause();
  });
  held = folder / (".Tarvola.INI." + std::to_string(writer.Pid()) + "-0.tmp");
  writer.Go();
  ASSERT_TRUE(writing.Taken());
  const pid_t gone = [] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }();
  const std::string stale = folder / (".Tarvola.INI." + std::to_string(gone) + "-0.tmp");
  WriteFile(stale, "[Form]\r\nTo");

  const std::string command = "unshare --pid --fork --mount-proc env TARVOLA_TEST_CLEAN='" + path +
                              "' '" + ThisProgram() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(std::filesystem::exists(held)) << "a file being written was removed";
  EXPECT_FALSE(std::filesystem::exists(stale));
}

}  // namespace
}  // namespace tarvola
