// Saves one of two windows' settings to a file, as the window's close does after the start's
// cleaning of what killed saves left: the program that bench/save_kill_loop.sh kills mid-save.
//   settings_writer /tmp/x/Tarvola.INI 0    the first run's window docked on a 1024-pixel area
//   settings_writer /tmp/x/Tarvola.INI 1    a window that differs from it in every key
// Exit status 0 when saved, 1 when the save reported "Unable to write to ...", 2 for usage.
#include <cstdio>
#include <cstring>
#include <string>

#include "settings/file_replace.h"
#include "settings/inifile.h"
#include "settings/window_settings.h"

namespace {

tarvola::WindowSettings Window(bool other) {
  using namespace tarvola;
  WindowSettings window;
  window.bounds = WindowSettings::Bounds{.top = 0, .left = 0, .height = 129, .width = 1024};
  if (other) {
    for (UnitList list : kUnitLists) window.List(list) = 1;
    window.bounds = WindowSettings::Bounds{.top = 300, .left = 40, .height = 140, .width = 600};
    window.windowState = kStateMinimised;
    window.color = 255;
    window.page = "TabSheet8";
    window.places = 3;
    window.rounding = true;
    window.align = 2;
    window.formStyle = fsNormal;
  }
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[2], "0") != 0 && std::strcmp(argv[2], "1") != 0)) {
    std::fprintf(stderr, "usage: %s FILE 0|1\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  tarvola::RemoveStaleTemporaryFiles(path);
  try {
    tarvola::WriteWindowSettings(path, Window(argv[2][0] == '1'));
  } catch (const tarvola::EIniFileException& e) {
    std::fprintf(stderr, "%s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}
