// A slow disk for the tests, loaded with LD_PRELOAD: every fsync and fdatasync of the process
// waits before it flushes, as on a slow stick, so that a save takes as long as the test needs,
// the same way every run. The environment says how:
//   TARVOLA_FSYNC_DELAY_MS=<ms>    each flush waits that long (400 when unset, 0 for none)
//   TARVOLA_FSYNC_GATE=<path>      each flush first makes <path>.waiting, then waits for as
//                                  long as <path> exists: a save held mid-way until the test
//                                  removes the gate
//   TARVOLA_FSYNC_LOG=<path>       each flush and rename is added to <path> as a line,
//                                  "fsync <file>" or "rename <from> <to>", in the order made
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Sleep(long ms) {
  timespec wait{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0) {
  }
}

void Record(const std::string& line) {
  const char* log = std::getenv("TARVOLA_FSYNC_LOG");
  if (!log) return;
  const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string text = line + "\n";
  [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size());
  ::close(fd);
}

std::string NameOf(int fd) {
  char name[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), name, sizeof name - 1);
  return n > 0 ? std::string(name, static_cast<std::size_t>(n)) : "?";
}

void Delay(int fd) {
  Record("fsync " + NameOf(fd));
  if (const char* gate = std::getenv("TARVOLA_FSYNC_GATE")) {
    const std::string waiting = std::string(gate) + ".waiting";
    const int made = ::open(waiting.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (made >= 0) ::close(made);
    while (::access(gate, F_OK) == 0) Sleep(5);
  }
  const char* text = std::getenv("TARVOLA_FSYNC_DELAY_MS");
  Sleep(text ? std::strtol(text, nullptr, 10) : 400);
}

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  Delay(fd);
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = Next<int (*)(int)>("fdatasync");
  Delay(fd);
  return real(fd);
}

int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  const int result = real(from, to);
  if (result == 0) Record(std::string("rename ") + from + " " + to);
  return result;
}
}
