#pragma once
// Windows only. The program keeps every path in UTF-8, as the window hands it over; Windows'
// file functions take UTF-16, so each call converts on the way in and out:
//
//   WidePath("C:/Программы/Tarvola.INI") == L"C:/Программы/Tarvola.INI"
//   WidePath("\xFF")                       == L""    (not UTF-8: names no file)
//   Utf8Path(L"C:\\Users\\Анна")          == "C:\\Users\\Анна"
//
// An empty result for text that does not convert makes every file call on it fail, so a path
// that is not UTF-8 behaves like a missing file rather than naming some other one.

#include <string>
#include <string_view>

namespace tarvola {

std::wstring WidePath(std::string_view path);
std::string Utf8Path(std::wstring_view path);

}  // namespace tarvola
