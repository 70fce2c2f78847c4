#include "settings/window_settings.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

#include "settings/inifile.h"
#include "settings/test_folder.h"
#ifdef _WIN32
#include "settings/wide_path.h"
#endif

namespace tarvola {
namespace {

using testing::ReadFile;
using testing::TestFolder;
using testing::WriteFile;

// A first run's window, docked along the top of a 1024-pixel work area: what it saves when
// it is closed at once.
WindowSettings FirstRunWindow() {
  WindowSettings window;
  window.bounds = WindowSettings::Bounds{.top = 0, .left = 0, .height = 129, .width = 1024};
  return window;
}

int hiddenMarks = 0;
int CountHiddenMark(const std::string&) { return ++hiddenMarks; }

// Two copies closing at once: the first run's window and one that differs from it in every
// kind of key, and the file each of them gives saved alone, which is all a save at the same
// moment may leave.
struct TwoCopies {
  WindowSettings first = FirstRunWindow(), second = FirstRunWindow();
  std::string alone[2];

  explicit TwoCopies(const std::string& path) {
    for (UnitList list : kUnitLists) second.List(list) = 1;
    second.bounds = WindowSettings::Bounds{.top = 300, .left = 40, .height = 140, .width = 600};
    second.page = "TabSheet8";
    second.align = 2;
    second.formStyle = fsNormal;
    for (int i = 0; i < 2; ++i) {
      WriteWindowSettings(path, Copy(i), CountHiddenMark);
      alone[i] = ReadFile(path);
      std::filesystem::remove(testing::FsPath(path));
    }
  }
  const WindowSettings& Copy(int i) const { return i == 0 ? first : second; }
  bool Whole(const std::string& text) const { return text == alone[0] || text == alone[1]; }
};

// The value's fields as text, so that a table row can name what it expects.
std::string Describe(const WindowSettings& s) {
  std::string text = "state=" + std::to_string(s.windowState);
  if (s.bounds) {
    text += " bounds=" + std::to_string(s.bounds->left) + "," + std::to_string(s.bounds->top) +
            "," + std::to_string(s.bounds->width) + "," + std::to_string(s.bounds->height);
  } else {
    text += " bounds=none";
  }
  text += " color=" + std::to_string(s.color) + " lists=";
  for (UnitList list : kUnitLists) text += std::to_string(s.List(list)) + ",";
  text += " style=" + std::to_string(s.formStyle) + " places=" + std::to_string(s.places) +
          " rounding=" + (s.rounding ? "1" : "0") + " page=" + s.page +
          " align=" + std::to_string(s.align);
  return text;
}

TEST(ReadAndWrite, NoFileGivesTheDefaultsAndAFirstCloseWritesTheSampleFile) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const WindowSettings read = ReadWindowSettings(path);
  EXPECT_EQ(Describe(read),
            "state=0 bounds=0,0,777,129 color=-2147483633 lists=3,3,3,3,2,2,3,3,0,0, style=3 "
            "places=15 rounding=0 page=TabSheet1 align=0");
  EXPECT_FALSE(std::filesystem::exists(path)) << "reading writes nothing";

  hiddenMarks = 0;
  WriteWindowSettings(path, FirstRunWindow(), CountHiddenMark);
  EXPECT_EQ(ReadFile(path),
            "[Form]\r\n"
            "Top=0\r\n"
            "Left=0\r\n"
            "WState=0\r\n"
            "Height=129\r\n"
            "Width=1024\r\n"
            "Length_Box1=3\r\n"
            "Length_Box2=3\r\n"
            "SquareBox1=3\r\n"
            "SquareBox2=3\r\n"
            "MassBox_1=2\r\n"
            "MassBox_2=2\r\n"
            "SpeedBox1_1=3\r\n"
            "SpeedBox2_1=3\r\n"
            "SpeedBox1_2=0\r\n"
            "SpeedBox2_2=0\r\n"
            "page=TabSheet1\r\n"
            "round to=15\r\n"
            "use_round=0\r\n"
            "color=-2147483633\r\n"
            "align=0\r\n"
            "FormStyle=3\r\n");
  EXPECT_EQ(hiddenMarks, 1);
}

TEST(Write, KeepsKeysWhereTheyStandAndWritesTheValueAsItIs) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteFile(path, "; mine\r\n[form]\r\nPAGE=TabSheet3\r\nOther=1\r\n\r\n[Tools]\r\nx=y\r\n");
  WindowSettings window = FirstRunWindow();
  window.bounds->top = 50;
  window.places = 25;  // typed beyond the range, the spin edit never lost the focus
  window.List(UnitList::SpeedBox2_2) = -1;
  window.page = "TabSheet9";
  WriteWindowSettings(path, window, CountHiddenMark);
  std::string text = ReadFile(path);
  EXPECT_TRUE(text.starts_with("; mine\r\n[form]\r\nPAGE=TabSheet9\r\nOther=1\r\nTop=50\r\n"));
  EXPECT_TRUE(text.ends_with("FormStyle=3\r\n\r\n[Tools]\r\nx=y\r\n"));
  EXPECT_NE(text.find("round to=25\r\n"), std::string::npos);
  EXPECT_NE(text.find("SpeedBox2_2=-1\r\n"), std::string::npos);
}

// Each file is read; the value is written again to another file.
TEST(Read, HandEditedFilesGiveTheseValues) {
  struct Case {
    const char* what;
    const char* keys;                // the lines after "[Form]"
    std::vector<std::string> value;  // pieces of Describe(read)
    std::vector<std::string> saved;  // lines of the file written from it
  } const cases[] = {
      {"page in another case", "page=tabsheet2", {"page= align"}, {}},
      {"page with extra text", "page=TabSheet1x", {"page= align"}, {}},
      {"page by name, not position", "page= TabSheet9 ", {"page=TabSheet9 "}, {"page=TabSheet9"}},
      {"maximised skips the bounds",
       "WState=2\r\nTop=5\r\nLeft=6\r\nHeight=7\r\nWidth=8",
       {"state=2 bounds=none"},
       {"WState=2", "Top=0", "Width=777", "Height=129"}},
      {"minimised keeps them", "WState=1\r\nTop=5", {"state=1 bounds=0,5,777,129"}, {}},
      {"a state out of range keeps the current one", "WState=9", {"state=0 "}, {"WState=0"}},
      {"free window keeps place and size",
       "align=2\r\nLeft=100\r\nTop=200\r\nWidth=600\r\nHeight=129",
       {"bounds=100,200,600,129", "align=2"},
       {"Top=200", "Left=100", "Width=600", "Height=129", "align=2"}},
      {"bounds of any size are handed on",
       "Height=-1\r\nWidth=2147483647",
       {"bounds=0,0,2147483647,-1"},
       {"Height=-1", "Width=2147483647"}},
      {"rounding on with 3 places",
       "use_round=1\r\nround to=3",
       {"places=3 rounding=1"},
       {"use_round=1", "round to=3"}},
      {"any number but 0 is true", "use_round=5", {"rounding=1"}, {"use_round=1"}},
      {"not a number is the default false", "use_round=yes", {"rounding=0"}, {"use_round=0"}},
      {"too many places", "round to=25", {"places=17 "}, {"round to=17"}},
      {"negative places", "round to=-4", {"places=0 "}, {"round to=0"}},
      {"index outside its list", "Length_Box1=40", {"lists=40,3,"}, {"Length_Box1=40"}},
      {"index not a number", "Length_Box1=abc", {"lists=3,3,"}, {"Length_Box1=3"}},
      {"plain colour", "color=255", {"color=255 "}, {"color=255"}},
      {"normal style", "FormStyle=0", {"style=0 "}, {"FormStyle=0"}},
      {"a multi-document style is taken as stay on top",
       "FormStyle=1",
       {"style=3 "},
       {"FormStyle=3"}},
      {"docking index outside the list", "align=7", {"align=7"}, {"align=7"}},
      {"hexadecimal", "Height=0x10", {"bounds=0,0,777,16"}, {"Height=16"}},
  };
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::string again = folder / "again.INI";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(path, std::string("[Form]\r\n") + c.keys + "\r\n");
    std::filesystem::remove(again);
    const WindowSettings read = ReadWindowSettings(path);
    const std::string described = Describe(read);
    for (const std::string& piece : c.value)
      EXPECT_NE(described.find(piece), std::string::npos) << piece << " in " << described;
    WriteWindowSettings(again, read, CountHiddenMark);
    const std::string text = ReadFile(again);
    for (const std::string& line : c.saved)
      EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << line;
  }
}

TEST(Read, TheStateDefaultsToTheWindowsOwn) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  EXPECT_EQ(ReadWindowSettings(path, kStateMaximised).windowState, kStateMaximised);
  EXPECT_FALSE(ReadWindowSettings(path, kStateMaximised).bounds);
  WriteFile(path, "[Form]\r\nWState=7\r\n");
  EXPECT_EQ(ReadWindowSettings(path, kStateMinimised).windowState, kStateMinimised);
}

#ifndef _WIN32
// POSIX only: a child process (fork) with a file-size limit of its own, which stands in for a
// full disk; Windows has no such limit.

// Runs body in a child process and fails the test when any of the child's expectations failed
// or a signal ended it.
void RunInChild(const std::function<void()>& body) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork";
  if (child == 0) {
    body();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_FALSE(WIFSIGNALED(status)) << "the child was killed by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// A save that cannot be written leaves the file exactly as it was, every key of it, or no
// file where there was none, and gives no hidden mark. A file-size limit (prlimit --fsize)
// is such a failure, in a process that has SIGXFSZ as the system leaves it: the write fails
// instead of the signal killing the program, and no temporary file is left behind.
TEST(Write, ASaveThatFailsWritesNothing) {
  TestFolder folder;
  WindowSettings window = FirstRunWindow();
  window.bounds->top = 50;
  window.bounds->left = 60;
  const std::string before = "[Form]\r\nTop=1\r\n; by hand\r\n";
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "a file there" : "no file yet");
    const std::string path = folder / (exists ? "Tarvola.INI" : "New.INI");
    if (exists) WriteFile(path, before);
    RunInChild([&] {
      std::signal(SIGXFSZ, SIG_DFL);
      rlimit small;
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &small), 0);
      small.rlim_cur = 40;  // room for "[Form]", "Top", "Left", "WState" but not the rest
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
      hiddenMarks = 0;
      std::string message;
      try {
        WriteWindowSettings(path, window, CountHiddenMark);
      } catch (const EIniFileException& e) {
        message = e.Message();
      }
      EXPECT_EQ(message, "Unable to write to " + path);
      EXPECT_EQ(hiddenMarks, 0);
    });
    if (exists)
      EXPECT_EQ(ReadFile(path), before);
    else
      EXPECT_FALSE(std::filesystem::exists(path));
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename(), "Tarvola.INI");
}
#endif

TEST(Write, AFolderThatIsMissingStopsTheSaveBeforeTheHiddenMark) {
  TestFolder folder;
  hiddenMarks = 0;
  EXPECT_THROW(
      WriteWindowSettings(folder / "no/such/Tarvola.INI", FirstRunWindow(), CountHiddenMark),
      EIniFileException);
  EXPECT_EQ(hiddenMarks, 0);
}

#ifdef _WIN32

// Every save marks the file hidden, and the next save replaces the hidden file, keeping it
// hidden while it writes.
TEST(Write, EachSaveLeavesTheFileHidden) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const std::wstring wide = WidePath(path);
  WindowSettings window = FirstRunWindow();
  for (int top : {10, 20}) {
    SCOPED_TRACE(top);
    window.bounds->top = top;
    WriteWindowSettings(path, window, MarkHidden);
    EXPECT_TRUE(GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(ReadWindowSettings(path).bounds->top, top);
  }
}

// Two copies of the program closing at the same moment: each save, in a thread of its own
// here, opens the lock file for itself, and Windows' locks keep two handles apart as they keep
// two processes. The copy that saves last decides the whole file.
TEST(Write, TwoSavesAtOnceLeaveTheWholeFileOfOne) {
  constexpr int kTrials = 30;
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const TwoCopies copies(path);
  int mixed = 0, failed = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    std::filesystem::remove(testing::FsPath(path));
    std::atomic<int> ready{0};
    auto save = [&](const WindowSettings& window) {
      ++ready;
      while (ready < 2) std::this_thread::yield();
      try {
        WriteWindowSettings(path, window, [](const std::string&) { return 0; });
      } catch (const EIniFileException&) {
        ++failed;
      }
    };
    std::thread one(save, std::cref(copies.first)), two(save, std::cref(copies.second));
    one.join();
    two.join();
    if (!copies.Whole(ReadFile(path))) ++mixed;
  }
  EXPECT_EQ(mixed, 0) << "of " << kTrials << " trials";
  EXPECT_EQ(failed, 0);
}

#else

// Two copies of the program closing at the same moment (a logout closes both): each saves in
// a process of its own, released together. The copy that saves last decides the whole file:
// it always holds exactly what one of them writes alone, never keys of both or fewer keys.
TEST(Write, TwoCopiesSavingAtOnceLeaveTheWholeFileOfOne) {
  constexpr int kTrials = 100;
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  const TwoCopies two(path);

  int mixed = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    std::filesystem::remove(path);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t copies[2];
    for (int i = 0; i < 2; ++i) {
      copies[i] = ::fork();
      ASSERT_GE(copies[i], 0);
      if (copies[i] == 0) {
        ::close(go[1]);
        char start;
        if (::read(go[0], &start, 1) != 1) ::_exit(2);
        try {
          WriteWindowSettings(path, two.Copy(i), CountHiddenMark);
        } catch (const EIniFileException&) {
          ::_exit(1);
        }
        ::_exit(0);
      }
    }
    ::close(go[0]);
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    ::close(go[1]);
    for (pid_t copy : copies) {
      int status = 0;
      ASSERT_EQ(::waitpid(copy, &status, 0), copy);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "trial " << trial;
    }
    if (!two.Whole(ReadFile(path))) ++mixed;
  }
  EXPECT_EQ(mixed, 0) << "of " << kTrials << " trials";
}

#endif

TEST(MatchPageName, OnlyTheExactNamesOfTheNinePages) {
  for (std::string_view text : {"TabSheet1", "TabSheet5", "TabSheet9"})
    EXPECT_EQ(MatchPageName(text), text);
  for (std::string_view text :
       {"tabsheet2", "TABSHEET1", "TabSheet10", "TabSheet0", " TabSheet1", ""}) {
    EXPECT_EQ(MatchPageName(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace tarvola
