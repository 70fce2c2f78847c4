#include "settings/settings_path.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "settings/hidden_mark.h"
#include "settings/inifile.h"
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

TEST(SettingsPathFor, ReplacesOrAppendsTheExtensionOfTheName) {
  struct Case {
    const char* executable;
    const char* settings;
  } const cases[] = {
      {"/opt/t/Tarvola", "/opt/t/Tarvola.INI"},
      {"/a.b/Tarvola", "/a.b/Tarvola.INI"},
      {"x/Tarvola.exe", "x/Tarvola.INI"},
      {"/opt/t/Tarvola.tar.gz", "/opt/t/Tarvola.tar.INI"},
      {"/opt/t/Tarvola.", "/opt/t/Tarvola.INI"},
      {"/x/.profile", "/x/.INI"},
      {"Tarvola", "Tarvola.INI"},
      {"", ".INI"},
#ifdef _WIN32
      {"C:\\a.b\\Tarvola", "C:\\a.b\\Tarvola.INI"},  // "\\" parts the path as "/" does
      {"C:\\Program Files\\Tarvola.exe", "C:\\Program Files\\Tarvola.INI"},
#endif
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsPathFor(c.executable), c.settings) << c.executable;
}

#ifdef _WIN32

bool SetAttributes(const std::string& path, DWORD attributes) {
  return SetFileAttributesW(WidePath(path).c_str(), attributes) != 0;
}

// wine marks every file as archived, whatever its attributes were set to.
bool RunsUnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST(MarkHidden, MakesTheAttributesExactlyHidden) {
  TestFolder folder;
  const std::string path = folder / "Настройки.INI";
  WriteFile(path, "[Form]\r\n");
  ASSERT_TRUE(SetAttributes(
      path, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(MarkHidden(path), 0);
  const DWORD archive = RunsUnderWine() ? FILE_ATTRIBUTE_ARCHIVE : 0;
  EXPECT_EQ(GetFileAttributesW(WidePath(path).c_str()) & ~archive,
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(ReadFile(path), "[Form]\r\n");
  EXPECT_EQ(MarkHidden(folder / "missing.INI"), ERROR_FILE_NOT_FOUND);
}

#else

TEST(MarkHidden, LeavesTheFileAsItIsAndTellsWhetherItExists) {
  TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  WriteFile(path, "[Form]\r\n");
  EXPECT_EQ(MarkHidden(path), 0);
  EXPECT_EQ(ReadFile(path), "[Form]\r\n");
  EXPECT_EQ(MarkHidden(folder / "missing.INI"), ENOENT);
}

#endif

#ifdef _WIN32

// A read-only file beside the program is its administrator's: each user's save goes to a copy
// of it in the user's own folder, which the next run finds.
TEST(LocateSettings, AReadOnlyFileBesideStartsTheUsersOwnCopy) {
  const std::string handMade = "[Form]\r\n; kept by hand\r\nExtra=1\r\n";
  TestFolder root;
  const std::string program = root / "Программа";
  const std::string config = root / "AppData";
  ASSERT_TRUE(std::filesystem::create_directory(testing::FsPath(program)));
  ASSERT_TRUE(std::filesystem::create_directory(testing::FsPath(config)));
  const std::string beside = program + "/Tarvola.INI";
  const std::string own = config + "/Tarvola/Tarvola.INI";
  WriteFile(beside, handMade);
  ASSERT_TRUE(SetAttributes(beside, FILE_ATTRIBUTE_READONLY));

  const SettingsLocation location = LocateSettings(beside, config);
  EXPECT_EQ(location.file, own);
  EXPECT_EQ(location.startingPoint, beside);
  EXPECT_EQ(FileToRead(location), beside);
  PrepareForSaving(location);
  TIniFile(location.file).WriteInteger("Form", "Top", 7);
  EXPECT_EQ(ReadFile(own), handMade + "Top=7\r\n");
  EXPECT_EQ(ReadFile(beside), handMade);

  const SettingsLocation next = LocateSettings(beside, config);
  EXPECT_EQ(next.file, own);
  EXPECT_EQ(FileToRead(next), own);
  PrepareForSaving(next);  // the copy is there: nothing is copied over it
  EXPECT_EQ(ReadFile(own), handMade + "Top=7\r\n");
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(testing::FsPath(config + "/Tarvola")), {}),
      1);

  // A folder that takes new files keeps a new file beside the program.
  EXPECT_EQ(LocateSettings(program + "/Other.INI", config).file, program + "/Other.INI");
  ASSERT_TRUE(SetAttributes(beside, FILE_ATTRIBUTE_NORMAL));
  // Writable again, the file beside the program is the one saved.
  EXPECT_EQ(LocateSettings(beside, config).file, beside);
  // A folder in the file's place is no settings file: the user's own copy, no starting point.
  ASSERT_TRUE(std::filesystem::create_directory(testing::FsPath(program + "/Folder.INI")));
  const SettingsLocation folder = LocateSettings(program + "/Folder.INI", config);
  EXPECT_EQ(folder.file, config + "/Tarvola/Folder.INI");
  EXPECT_EQ(folder.startingPoint, "");
}

#else

// POSIX only: permission bits, and an unprivileged user in a child process (fork, setuid).

// The four states of the program's folder, and a user's configuration folder that cannot be
// written either. Each row starts a run (locate, load, save one key) and then a second run, as
// an ordinary user: root would be let through by every permission bit.
TEST(LocateSettings, BesideTheExecutableWhereUsableElseTheUsersOwnCopy) {
  const std::string handMade = "[Form]\r\n; kept by hand\r\nExtra=1\r\n";
  struct Case {
    const char* name;
    bool fileBeside;
    bool fileWritable;
    bool folderWritable;
    bool configWritable;
    bool expectBeside;  // else the user's copy
    bool expectError;
  } const cases[] = {
      {"file beside, writable", true, true, true, true, true, false},
      {"no file, folder writable", false, true, true, true, true, false},
      {"read-only file, read-only folder", true, false, false, true, false, false},
      // Every save renames a new copy over the file, which a read-only folder forbids.
      {"writable file, read-only folder", true, true, false, true, false, false},
      {"no file, read-only folder", false, true, false, true, false, false},
      {"no file, nothing writable", false, true, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder root;
    const std::string program = root / "bin";
    const std::string config = root / "config";
    ASSERT_TRUE(std::filesystem::create_directory(program));
    ASSERT_TRUE(std::filesystem::create_directory(config));
    const std::string beside = program + "/Tarvola.INI";
    const std::string own = config + "/Tarvola/Tarvola.INI";
    if (c.fileBeside) WriteFile(beside, handMade);
    testing::GiveToTestUser(root.Path());
    if (c.fileBeside) {
      ASSERT_EQ(::chmod(beside.c_str(), c.fileWritable ? 0644 : 0444), 0);
    }
    ASSERT_EQ(::chmod(program.c_str(), c.folderWritable ? 0755 : 0555), 0);
    ASSERT_EQ(::chmod(config.c_str(), c.configWritable ? 0755 : 0555), 0);
    const std::string expected = c.expectBeside ? beside : own;

    testing::RunUnprivileged([&] {
      const SettingsLocation location = LocateSettings(beside, config);
      EXPECT_EQ(location.file, expected);
      // Before the first save the load reads what lies beside the executable.
      EXPECT_EQ(FileToRead(location), c.fileBeside ? beside : expected);
      PrepareForSaving(location);
      try {
        TIniFile(location.file).WriteInteger("Form", "Top", 7);
        EXPECT_FALSE(c.expectError) << "no error";
      } catch (const EIniFileException& e) {
        EXPECT_TRUE(c.expectError) << e.Message();
        EXPECT_EQ(e.Message(), "Unable to write to " + own);
        return;
      }
      const std::string saved = ReadFile(expected);
      EXPECT_EQ(saved, c.fileBeside ? handMade + "Top=7\r\n" : "[Form]\r\nTop=7\r\n");
      if (!c.expectBeside) {
        // The program's folder is left as it was.
        EXPECT_EQ(ReadFile(beside), c.fileBeside ? handMade : "");
        EXPECT_EQ(std::filesystem::exists(beside), c.fileBeside);
      }
      // The next run finds the same file and reads it.
      const SettingsLocation next = LocateSettings(beside, config);
      EXPECT_EQ(next.file, expected);
      EXPECT_EQ(FileToRead(next), expected);
      EXPECT_EQ(TIniFile(FileToRead(next)).ReadInteger("Form", "Top", 0), 7);
    });
    if (!c.expectBeside) {
      // Nothing but the file is left in the user's folder (no temporary copy).
      const std::size_t entries =
          std::filesystem::exists(config + "/Tarvola")
              ? static_cast<std::size_t>(
                    std::distance(std::filesystem::directory_iterator(config + "/Tarvola"), {}))
              : 0;
      EXPECT_EQ(entries, c.expectError ? 0u : 1u);
    }
    ::chmod(program.c_str(), 0755);
    ::chmod(config.c_str(), 0755);
  }
}

// The user's own file may be the user's link to a file kept elsewhere, not yet made: the first
// save makes that file, as a copy of the starting point, and the link stays.
TEST(PrepareForSaving, CopiesTheStartingPointToWhereTheUsersLinkPoints) {
  TestFolder root;
  const std::string beside = root / "Tarvola.INI";
  const std::string own = root / "Tarvola/Tarvola.INI";
  const std::string kept = root / "kept.INI";
  WriteFile(beside, "[Form]\r\n; by hand\r\n");
  std::filesystem::create_directory(root / "Tarvola");
  ASSERT_EQ(::symlink(kept.c_str(), own.c_str()), 0);
  PrepareForSaving({own, beside});
  TIniFile(own).WriteInteger("Form", "Top", 7);
  EXPECT_EQ(ReadFile(kept), "[Form]\r\n; by hand\r\nTop=7\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(own));
}
#endif

#ifndef _WIN32
// A program in a system folder never keeps its settings beside itself, whoever runs it: root,
// who may write there, gets a copy of its own as every user does. Nothing is written here.
TEST(LocateSettings, AProgramInASystemFolderNeverWritesBesideItself) {
  TestFolder root;
  const std::string config = root / "config";
  const struct {
    const char* beside;
    const char* own;
  } cases[] = {
      {"/usr/bin/Tarvola.INI", "/Tarvola/Tarvola.INI"},
      {"/usr/local/bin/Foo.INI", "/Tarvola/Foo.INI"},
      {"/usr/lib/tarvola/../../bin/Tarvola.INI", "/Tarvola/Tarvola.INI"},
      {"/bin/Tarvola.INI", "/Tarvola/Tarvola.INI"},
      {"/sbin/Tarvola.INI", "/Tarvola/Tarvola.INI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beside);
    EXPECT_EQ(LocateSettings(c.beside, config).file, config + c.own);
    EXPECT_EQ(LocateSettings(c.beside, "").file, "") << "nowhere to save, never beside";
  }
  // A folder that merely starts like one of them is the user's own.
  const std::string usrlike = root / "usr";
  std::filesystem::create_directory(usrlike);
  EXPECT_EQ(LocateSettings(usrlike + "/Tarvola.INI", config).file, usrlike + "/Tarvola.INI");
}
#endif

// No executable path known (the system gives none for a program in a folder deeper than its
// path limit): the settings are the user's own, never ".INI" in the current folder.
TEST(LocateSettings, NoExecutablePathGivesTheUsersOwnFile) {
  TestFolder root;
  const std::string config = root / "config";
  for (const std::string& beside : {SettingsPathFor(""), std::string("Tarvola.INI")}) {
    SCOPED_TRACE(beside);
    const SettingsLocation location = LocateSettings(beside, config);
    EXPECT_EQ(location.file, config + "/Tarvola/Tarvola.INI");
    EXPECT_EQ(location.startingPoint, "");
    EXPECT_EQ(LocateSettings(beside, "").file, "");
  }
  // "" names no file: no save makes one in the current folder, and the load reads nothing.
  EXPECT_THROW(TIniFile("").WriteInteger("Form", "Top", 1), EIniFileException);
  PrepareForSaving({"", root / "start.INI"});
  EXPECT_FALSE(std::filesystem::exists(".INI"));
  EXPECT_EQ(TIniFile("").ReadInteger("Form", "Top", 5), 5);
}

TEST(LocateSettings, NoConfigurationFolderKnownKeepsTheFileBeside) {
  TestFolder root;
  const std::string beside = root / "absent/Tarvola.INI";
  EXPECT_EQ(LocateSettings(beside, "").file, beside);
}

#ifdef _WIN32

// The user's roaming application data, when APPDATA names it by a full path.
TEST(UserConfigHome, TheUsersApplicationData) {
  const struct {
    const wchar_t* assignment;
    const char* expected;
  } cases[] = {
      {L"APPDATA=C:\\Users\\Анна\\AppData\\Roaming", "C:\\Users\\Анна\\AppData\\Roaming"},
      {L"APPDATA=\\\\server\\profiles\\u", "\\\\server\\profiles\\u"},
      {L"APPDATA=AppData", ""},
      {L"APPDATA=C:AppData", ""},
      {L"APPDATA=", ""},  // unset
  };
  const wchar_t* saved = _wgetenv(L"APPDATA");
  const std::wstring before = std::wstring(L"APPDATA=") + (saved ? saved : L"");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ASSERT_EQ(_wputenv(c.assignment), 0);
    EXPECT_EQ(UserConfigHome(), c.expected);
  }
  _wputenv(before.c_str());
}

#else

// XDG_CONFIG_HOME counts only as an absolute path; HOME/.config otherwise.
TEST(UserConfigHome, FollowsTheBaseDirectoryRules) {
  struct Case {
    std::optional<const char*> xdg;
    std::optional<const char*> home;
    const char* expected;
  } const cases[] = {
      {"/x/cfg", "/home/u", "/x/cfg"},
      {std::nullopt, "/home/u", "/home/u/.config"},
      {"", "/home/u", "/home/u/.config"},
      {"relative/cfg", "/home/u", "/home/u/.config"},
  };
  const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
  const char* savedHome = std::getenv("HOME");
  const std::optional<std::string> xdgBefore =
      savedXdg ? std::optional<std::string>(savedXdg) : std::nullopt;
  const std::optional<std::string> homeBefore =
      savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
  auto set = [](const char* name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    set("XDG_CONFIG_HOME",
        c.xdg ? std::optional<std::string>(*c.xdg) : std::optional<std::string>());
    set("HOME", c.home ? std::optional<std::string>(*c.home) : std::optional<std::string>());
    EXPECT_EQ(UserConfigHome(), c.expected);
  }
  set("XDG_CONFIG_HOME", xdgBefore);
  set("HOME", homeBefore);
}

#endif

}  // namespace
}  // namespace tarvola
