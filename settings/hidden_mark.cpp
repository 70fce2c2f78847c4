#include "settings/hidden_mark.h"

#ifdef _WIN32
#include <windows.h>

#include "settings/wide_path.h"
#else
#include <sys/stat.h>

#include <cerrno>
#endif

namespace tarvola {

int MarkHidden(const std::string& path) {
#ifdef _WIN32
  // The path is UTF-8, as everywhere in the program (settings/wide_path.h).
  const std::wstring wide = WidePath(path);
  if (wide.empty()) return ERROR_INVALID_NAME;
  if (SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN)) return 0;
  return static_cast<int>(GetLastError());
#else
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? 0 : errno;
#endif
}

}  // namespace tarvola
