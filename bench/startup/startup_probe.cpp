// Measures a program's start-up from outside, as the program reads no command line or
// environment: an X client that watches the root window for the first MapNotify of a new
// top-level window, timed from just before the program's fork, and the program's resident
// memory at that moment (VmRSS of /proc/PID/status). No polling: the probe sleeps in
// XNextEvent until the server reports the map.
//
//   startup_probe RUNS PROGRAM [BASELINE]
// Runs PROGRAM (and BASELINE, alternating) RUNS times each in the X server of $DISPLAY
// (no window manager, so top-level windows are children of the root) and prints the
// medians and, with a baseline, the ratios.

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Sample {
  double millis;
  long rssKiB;
  long rssSettledKiB;
};

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

Sample RunOnce(Display* display, const char* program) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);  // drop whatever came before
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  Sample sample{};
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && !event.xmap.override_redirect) break;
  }
  sample.millis =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  sample.rssKiB = ResidentKiB(pid);
  usleep(500 * 1000);  // after its first paint
  sample.rssSettledKiB = ResidentKiB(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return sample;
}

template <typename F>
double Median(std::vector<Sample> samples, F field) {
  std::vector<double> v;
  for (const Sample& s : samples) v.push_back(static_cast<double>(field(s)));
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS PROGRAM [BASELINE]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const char* programs[2] = {argv[2], argc > 3 ? argv[3] : nullptr};
  std::vector<Sample> samples[2];
  for (int i = 0; i < runs; ++i)
    for (int p = 0; p < 2; ++p)
      if (programs[p]) samples[p].push_back(RunOnce(display, programs[p]));
  double medians[2][3] = {};
  for (int p = 0; p < 2; ++p) {
    if (!programs[p]) continue;
    medians[p][0] = Median(samples[p], [](const Sample& s) { return s.millis; });
    medians[p][1] = Median(samples[p], [](const Sample& s) { return s.rssKiB; });
    medians[p][2] = Median(samples[p], [](const Sample& s) { return s.rssSettledKiB; });
    std::printf("%-40s start to map %7.1f ms   RSS at map %7.0f KiB   0.5 s later %7.0f KiB\n",
                programs[p], medians[p][0], medians[p][1], medians[p][2]);
  }
  if (programs[1]) {
    std::printf("ratio to baseline: start-up %.2f, memory at map %.2f, memory settled %.2f\n",
                medians[0][0] / medians[1][0], medians[0][1] / medians[1][1],
                medians[0][2] / medians[1][2]);
  }
  XCloseDisplay(display);
  return 0;
}
