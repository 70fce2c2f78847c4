#pragma once
// What the command line asks of the program, read before the application object exists, so
// that a mistyped option ends the run with a word on the terminal before any window system
// is opened. The program's own options are --help and --version, with -h and -v for them as
// in every Qt program's command-line convention; the standard options that Qt itself reads
// (-platform, -style, -display, ...) are let through for Qt; nothing else is taken.
//
//   ReadCommandLine({"--version"})              -> {Version}
//   ReadCommandLine({"-style", "fusion"})       -> {Run}              Qt reads -style itself
//   ReadCommandLine({"-platform", "offscreen"}) -> {Run, "", true}
//   ReadCommandLine({"--bogus", "--help"})      -> {UnknownOption, "--bogus"}
//   ReadCommandLine({"help"})                   -> {StrayArgument, "help"}
//   ReadCommandLine({"-platform"})              -> {MissingValue, "-platform"}
//   MisuseLine({UnknownOption, "--bogus"}, false)
//     -> "Tarvola: unknown option '--bogus' (see Tarvola --help)"

#include <string>
#include <vector>

namespace tarvola {

enum class CommandLineRequest { Run, Help, Version, UnknownOption, MissingValue, StrayArgument };

struct CommandLine {
  CommandLineRequest request;
  std::string argument;        // the argument a misuse names; empty otherwise
  bool platformNamed = false;  // -platform was given: the window system is the user's choice
};

// The arguments after the program's name. A misuse anywhere wins over --help and --version,
// and the first misuse is the one named; otherwise the first of --help and --version wins.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// The one line that tells a misuse, without its line feed, in Russian or in English.
std::string MisuseLine(const CommandLine& misuse, bool russian);

}  // namespace tarvola
