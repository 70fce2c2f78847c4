/*
 * Converts paths between UTF-8 and UTF-16 with two system calls each way, one to measure and one
 * to fill a string of that length, and gives an empty string on any failure.
 */
#include "settings/wide_path.h"

#include <windows.h>

#include <climits>

namespace tarvola {

std::wstring WidePath(std::string_view path) {
  // The system call takes its length as an int and treats zero as an error, so both cases are
  // settled before the cast.
  if (path.empty() || path.size() > INT_MAX) return {};
  const int size = static_cast<int>(path.size());
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length) !=
      length)
    return {};
  // A NUL inside the text would cut the name short at the system's boundary.
  if (wide.find(L'\0') != std::wstring::npos) return {};
  return wide;
}

std::string Utf8Path(std::wstring_view path) {
  if (path.empty() || path.size() > INT_MAX) return {};
  const int size = static_cast<int>(path.size());
  // With an explicit size the input needs no terminating NUL and none is counted in length.
  const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path.data(), size, nullptr,
                                         0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path.data(), size, text.data(), length,
                          nullptr, nullptr) != length)
    return {};
  return text;
}

}  // namespace tarvola
