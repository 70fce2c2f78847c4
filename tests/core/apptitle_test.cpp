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
      {"AⅫⅠ", "AⅫⅠ"},        // Roman numerals are numbers, not letters
      {"XⒶⓏB", "XⒶⓏb"},      // circled letters are symbols
      // Every letter by Unicode's simple lower-case mapping, not only ASCII and basic Cyrillic.
      {"АҐ", "Аґ"},
      {"ÉCOLE.bin", "École"},
      {"ZÜRICH", "Zürich"},
      {"ΣΟΦΙΑ", "Σοφια"},  // the simple mapping: final sigma is not special
#ifndef _WIN32
      // Windows lowers by its own case table, which leaves these two letters as they are.
      {"AİB", "Aib"},  // U+0130 lowers to a plain i
      {"XǅY", "Xǆy"},  // a title-case digraph lowers too
#endif
      // Cherokee: three-byte letters
      {"ᏣᎳᎩ", "Ꮳꮃꭹ"},
      {"A\xF0\x90\x90\x80", "A\xF0\x90\x90\xA8"},  // Deseret: a four-byte letter
      {"ÅNGSTRÖM", "Ångström"},                    // the first letter keeps its case
      {"A\xFF\xC3"
       "B",
       "A\xFF\xC3"
       "b"},  // bytes that are not UTF-8 stay as they are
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
