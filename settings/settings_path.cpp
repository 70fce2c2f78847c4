#include "settings/settings_path.h"

namespace tarvola {

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
#ifdef _WIN32
  constexpr std::string_view kDelimiters = ".\\/:";
#else
  constexpr std::string_view kDelimiters = "./";
#endif
  std::size_t last = path.find_last_of(kDelimiters);
  std::string_view stem =
      last != std::string_view::npos && path[last] == '.' ? path.substr(0, last) : path;
  std::string result(stem);
  result.append(extension);
  return result;
}

std::string SettingsPathFor(std::string_view executablePath) {
  return ChangeFileExt(executablePath, ".INI");
}

}  // namespace tarvola
