#pragma once
// The application's title, which captions its task-bar button and every error box: the
// executable's file name up to its first ".", with every letter after the first in lower case.
//
//   ApplicationTitleFor("Tarvola")      == "Tarvola"
//   ApplicationTitleFor("TARVOLA.EXE")  == "Tarvola"
//   ApplicationTitleFor("my.tool.bin")  == "my"
//   ApplicationTitleFor("ПЕРЕВОД")      == "Перевод"
//   ApplicationTitleFor("АҐ")           == "Аґ"
//   ApplicationTitleFor("ÉCOLE")        == "École"
//   ApplicationTitleFor("AⅫⅠ")          == "AⅫⅠ"      (numerals, not letters)
// The name is UTF-8 without a directory; every letter after the first takes Unicode's simple
// lower-case mapping, other characters (and bytes that are not UTF-8) are kept as they are.

#include <string>
#include <string_view>

namespace tarvola {

std::string ApplicationTitleFor(std::string_view fileName);

}  // namespace tarvola
