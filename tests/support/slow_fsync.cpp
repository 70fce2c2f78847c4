// A slow disk for the tests, loaded with LD_PRELOAD: every fsync and fdatasync of the process
// waits TARVOLA_FSYNC_DELAY_MS milliseconds (400 when unset) before it flushes, as on a slow
// stick, so that a save takes longer than any lock wait, the same way every run.
#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

namespace {

void Delay() {
  const char* text = std::getenv("TARVOLA_FSYNC_DELAY_MS");
  const long ms = text ? std::strtol(text, nullptr, 10) : 400;
  timespec wait{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0) {
  }
}

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  Delay();
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = Next<int (*)(int)>("fdatasync");
  Delay();
  return real(fd);
}
}
