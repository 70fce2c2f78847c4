/*
 * Sorts the arguments in one pass into a request to run, help or version, or into the first
 * misuse, which ends the pass at once. Qt's own options are matched by name against three tables
 * and let through with their values unchecked. MisuseLine then words a misuse for the terminal.
 */
#include "ui/app/commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tarvola {

namespace {

// The options that Qt's application objects and its X11 platform read from the command line,
// each with one dash or two. Those that take a value take the next argument; -style and
// -stylesheet also take it after "=", and -qmljsdebugger only so.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync"};
constexpr std::array<std::string_view, 3> kQtOptionsWithJoinedValue = {
    "style=", "stylesheet=", "qmljsdebugger="};

bool Contains(const auto& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLineRequest asked = CommandLineRequest::Run;
  const auto ask = [&asked](CommandLineRequest request) {
    // The first request sticks but the scan goes on, so a later misuse still wins: --help --bogus
    // gives UnknownOption.
    if (asked == CommandLineRequest::Run) asked = request;
  };
  bool optionsEnded = false;
  bool platformNamed = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // After "--" any argument is stray, even -style. So are a lone "-" and an empty string,
    // wherever they stand.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-')
      return {CommandLineRequest::StrayArgument, argument};
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      ask(CommandLineRequest::Help);
      continue;
    }
    if (argument == "--version" || argument == "-v") {
      ask(CommandLineRequest::Version);
      continue;
    }
    std::string_view name(argument);
    // -style and --style both become style; ---style becomes -style, which no table holds.
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    if (Contains(kQtFlags, name)) continue;
    if (Contains(kQtOptionsWithValue, name)) {
      if (i + 1 == arguments.size()) return {CommandLineRequest::MissingValue, argument};
      platformNamed = platformNamed || name == "platform";
      // The value is skipped whatever it looks like: in -title --help, the second argument is a
      // value, not a request.
      ++i;
      continue;
    }
    // Text must follow the prefix: -style=fusion passes, while -style= is an unknown option.
    const bool joined = std::any_of(
        kQtOptionsWithJoinedValue.begin(), kQtOptionsWithJoinedValue.end(),
        [name](std::string_view prefix) { return name.starts_with(prefix) && name != prefix; });
    if (!joined) return {CommandLineRequest::UnknownOption, argument};
  }
  // Only this return carries platformNamed; a misuse leaves it false even after -platform.
  return {asked, {}, platformNamed};
}

std::string MisuseLine(const CommandLine& misuse, bool russian) {
  const std::string& what = misuse.argument;
  switch (misuse.request) {
    case CommandLineRequest::UnknownOption:
      return russian ? "Tarvola: неизвестный параметр «" + what + "» (см. Tarvola --help)"
                     : "Tarvola: unknown option '" + what + "' (see Tarvola --help)";
    case CommandLineRequest::MissingValue:
      return russian ? "Tarvola: параметру «" + what + "» нужно значение (см. Tarvola --help)"
                     : "Tarvola: the option '" + what + "' needs a value (see Tarvola --help)";
    case CommandLineRequest::StrayArgument:
      return russian ? "Tarvola: лишний аргумент «" + what + "» (см. Tarvola --help)"
                     : "Tarvola: unexpected argument '" + what + "' (see Tarvola --help)";
    // These are no misuse and give an empty line. Without a default label, a compiler can warn
    // when a new request is not handled here.
    case CommandLineRequest::Run:
    case CommandLineRequest::Help:
    case CommandLineRequest::Version:
      break;
  }
  return {};
}

}  // namespace tarvola
