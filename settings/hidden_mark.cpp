#include "settings/hidden_mark.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>

#include <cerrno>
#endif

namespace tarvola {

int MarkHidden(const std::string& path) {
#ifdef _WIN32
  // The path is in the program's code page, as the settings file's name always was.
  if (SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN)) return 0;
  return static_cast<int>(GetLastError());
#else
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? 0 : errno;
#endif
}

}  // namespace tarvola
