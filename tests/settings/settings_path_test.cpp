#include "settings/settings_path.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "settings/hidden_mark.h"
#include "settings/test_folder.h"

namespace tarvola {
namespace {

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
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsPathFor(c.executable), c.settings) << c.executable;
}

TEST(MarkHidden, LeavesTheFileAsItIsAndTellsWhetherItExists) {
  testing::TestFolder folder;
  const std::string path = folder / "Tarvola.INI";
  testing::WriteFile(path, "[Form]\r\n");
  EXPECT_EQ(MarkHidden(path), 0);
  EXPECT_EQ(testing::ReadFile(path), "[Form]\r\n");
  EXPECT_EQ(MarkHidden(folder / "missing.INI"), ENOENT);
}

}  // namespace
}  // namespace tarvola
