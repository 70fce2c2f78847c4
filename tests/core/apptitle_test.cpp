#include "core/apptitle.h"

#include <gtest/gtest.h>

namespace tarvola {
namespace {

TEST(ApplicationTitleFor, NameUpToFirstDotWithLaterLettersLowered) {
  const struct {
    const char* fileName;
    const char* title;
  } cases[] = {
      {"Tarvola", "Tarvola"},
      {"TARVOLA.EXE", "Tarvola"},
      {"Tarvola.exe", "Tarvola"},
      {"my.tool.bin", "my"},       // the first letter keeps its case
      {"ПЕРЕВОД.exe", "Перевод"},  // Cyrillic capitals are lowered as well
      {"ЁЛКА", "Ёлка"},
      {"A1-B_C", "A1-b_c"},  // non-letters stay as they are
      {".hidden", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(ApplicationTitleFor(c.fileName), c.title);
  }
}

}  // namespace
}  // namespace tarvola
