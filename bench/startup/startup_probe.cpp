// Times programs from the moment they are executed to the moment their window is on screen in
// a real X server, and reads their resident memory and processor time then, run after run,
// alternating between a program and its baseline so that both see the same machine. Prints the
// medians and the ratios program / baseline.
//
//   startup_probe [--runs 20] [--warmup 1] [--settle 200] [--timeout 30000] [--raw]
//                 [--show-output] TITLE PROGRAM [BASELINE_TITLE BASELINE]
//
// Each program runs as a private copy in a directory of its own, emptied before every run, so
// that what a program writes beside itself (its settings file) never reaches the next run and
// the build tree is never touched. The clock starts in the child right before execve and stops
// when the X server reports the window with the title mapped (see map_watch.h); the program is
// then ended with SIGTERM. Exit status 1 when a program fails to show its window.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/startup/map_watch.h"
#include "bench/startup/proc_stats.h"

namespace fs = std::filesystem;

namespace tarvola {
namespace {

struct Options {
  int runs = 20;
  int warmup = 1;
  int settle_ms = 200;
  int timeout_ms = 30000;
  bool raw = false;
  bool show_output = false;
};

struct Sample {
  double ms = 0;
  double cpu_ms = 0;  // processor time of the program up to the map
  ProcessMemory at_map;
  ProcessMemory settled;
};

struct Program {
  std::string title;
  fs::path source;
  fs::path dir;  // private directory holding the copy
  fs::path copy;
  std::vector<Sample> samples;
};

double Milliseconds(const timespec& from, const timespec& to) {
  return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 +
         static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

void SleepMilliseconds(int ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

void MakePrivateCopy(Program& p) {
  char name[] = "/tmp/startup_probe.XXXXXX";
  if (!mkdtemp(name)) throw std::runtime_error("cannot make a temporary directory");
  p.dir = name;
  p.copy = p.dir / p.source.filename();
  fs::copy_file(p.source, p.copy);
}

void EmptyBesideCopy(const Program& p) {
  for (const fs::directory_entry& e : fs::directory_iterator(p.dir)) {
    if (e.path() != p.copy) fs::remove_all(e.path());
  }
}

// Forks and execs the copy; returns its pid and the monotonic time taken right before execve.
pid_t Start(const Program& p, bool show_output, timespec& started) {
  int pipefd[2];
  if (pipe2(pipefd, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(pipefd[0]);
    if (chdir(p.dir.c_str()) != 0) _exit(127);
    if (!show_output) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (write(pipefd[1], &now, sizeof now) != sizeof now) _exit(127);
    execl(p.copy.c_str(), p.copy.c_str(), static_cast<char*>(nullptr));
    const int error = errno;
    if (write(pipefd[1], &error, sizeof error) < 0) _exit(127);
    _exit(127);
  }
  close(pipefd[1]);
  const bool got_time = read(pipefd[0], &started, sizeof started) == sizeof started;
  int error = 0;
  const bool exec_failed = read(pipefd[0], &error, sizeof error) == sizeof error;
  close(pipefd[0]);
  if (!got_time || exec_failed) {
    waitpid(pid, nullptr, 0);
    throw std::runtime_error("cannot execute " + p.copy.string() + ": " + std::strerror(error));
  }
  return pid;
}

void Stop(pid_t pid, int pidfd) {
  kill(pid, SIGTERM);
  pollfd fd{pidfd, POLLIN, 0};
  if (pidfd < 0 || poll(&fd, 1, 5000) <= 0) kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

std::optional<Sample> RunOnce(MapWatch& watch, const Program& p, const Options& o) {
  EmptyBesideCopy(p);
  timespec started{};
  const pid_t pid = Start(p, o.show_output, started);
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  const std::optional<WindowSeen> seen = watch.WaitForWindow(p.title, pid, pidfd, o.timeout_ms);
  std::optional<Sample> sample;
  if (seen) {
    sample = Sample{Milliseconds(started, seen->when),
                    ReadProcessCpuMilliseconds(pid),
                    ReadProcessMemory(pid),
                    {}};
    SleepMilliseconds(o.settle_ms);
    sample->settled = ReadProcessMemory(pid);
  } else {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "%s ended (status %d) before its window \"%s\" appeared\n",
                   p.source.c_str(), status, p.title.c_str());
      if (pidfd >= 0) close(pidfd);
      return std::nullopt;
    }
    std::fprintf(stderr, "%s showed no window \"%s\" within %d ms\n", p.source.c_str(),
                 p.title.c_str(), o.timeout_ms);
  }
  Stop(pid, pidfd);
  if (pidfd >= 0) close(pidfd);
  return sample;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename Field>
double MedianOf(const Program& p, Field field) {
  std::vector<double> v;
  v.reserve(p.samples.size());
  for (const Sample& s : p.samples) v.push_back(field(s));
  return Median(v);
}

double Mib(long kib) { return static_cast<double>(kib) / 1024.0; }

struct Column {
  const char* heading;
  double (*value)(const Sample&);
};

const Column kColumns[] = {
    {"start-up ms", [](const Sample& s) { return s.ms; }},
    {"CPU ms", [](const Sample& s) { return s.cpu_ms; }},
    {"RSS at map", [](const Sample& s) { return Mib(s.at_map.rss); }},
    {"RSS settled", [](const Sample& s) { return Mib(s.settled.rss); }},
    {"peak RSS", [](const Sample& s) { return Mib(s.settled.hwm); }},
    {"anon settled", [](const Sample& s) { return Mib(s.settled.anon); }},
};

void PrintTable(const std::vector<Program>& programs, const Options& o, bool wm) {
  std::printf(
      "Start-up to the mapped window and memory: medians of %d runs each, interleaved; "
      "window manager: %s; memory in MiB, \"settled\" %d ms after the map\n",
      o.runs, wm ? "yes" : "none", o.settle_ms);
  std::printf("%-24s %8s", "program", "min ms");
  for (const Column& c : kColumns) std::printf(" %12s", c.heading);
  std::printf("\n");
  for (const Program& p : programs) {
    double min_ms = p.samples.front().ms;
    for (const Sample& s : p.samples) min_ms = std::min(min_ms, s.ms);
    std::printf("%-24s %8.1f", p.source.filename().c_str(), min_ms);
    for (const Column& c : kColumns) std::printf(" %12.1f", MedianOf(p, c.value));
    std::printf("\n");
  }
  if (programs.size() == 2) {
    const std::string label =
        programs[0].source.filename().string() + " / " + programs[1].source.filename().string();
    std::printf("%-24s %8s", label.c_str(), "");
    for (const Column& c : kColumns) {
      std::printf(" %11.2fx", MedianOf(programs[0], c.value) / MedianOf(programs[1], c.value));
    }
    std::printf("\n");
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: startup_probe [--runs N] [--warmup N] [--settle MS] [--timeout MS] "
               "[--raw] [--show-output] TITLE PROGRAM [BASELINE_TITLE BASELINE]\n");
  return 2;
}

int Main(int argc, char** argv) {
  Options o;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto number = [&](int& into) {
      if (i + 1 >= argc) throw std::runtime_error(a + " needs a number");
      into = std::stoi(argv[++i]);
    };
    if (a == "--runs")
      number(o.runs);
    else if (a == "--warmup")
      number(o.warmup);
    else if (a == "--settle")
      number(o.settle_ms);
    else if (a == "--timeout")
      number(o.timeout_ms);
    else if (a == "--raw")
      o.raw = true;
    else if (a == "--show-output")
      o.show_output = true;
    else
      rest.push_back(a);
  }
  if ((rest.size() != 2 && rest.size() != 4) || o.runs < 1) return Usage();

  std::vector<Program> programs;
  for (size_t i = 0; i < rest.size(); i += 2) {
    Program p;
    p.title = rest[i];
    p.source = fs::absolute(rest[i + 1]);
    if (!fs::is_regular_file(p.source)) throw std::runtime_error("no program " + rest[i + 1]);
    programs.push_back(std::move(p));
  }
  for (Program& p : programs) MakePrivateCopy(p);

  int status = 0;
  {
    MapWatch watch(nullptr);
    const bool wm = watch.HasWindowManager();
    // Alternate the order run by run, so a drift of the machine's load falls on both alike.
    for (int run = 0; run < o.warmup + o.runs && status == 0; ++run) {
      for (size_t k = 0; k < programs.size(); ++k) {
        Program& p = programs[run % 2 ? programs.size() - 1 - k : k];
        const std::optional<Sample> s = RunOnce(watch, p, o);
        if (!s) {
          status = 1;
          break;
        }
        if (o.raw) {
          std::printf(
              "%s run %d%s: %.2f ms (CPU %.2f ms), RSS %ld KiB at map, %ld KiB settled, peak %ld "
              "KiB\n",
              p.source.filename().c_str(), run, run < o.warmup ? " (warm-up)" : "", s->ms,
              s->cpu_ms, s->at_map.rss, s->settled.rss, s->settled.hwm);
        }
        if (run >= o.warmup) p.samples.push_back(*s);
      }
    }
    if (status == 0) PrintTable(programs, o, wm);
  }
  for (const Program& p : programs) fs::remove_all(p.dir);
  return status;
}

}  // namespace
}  // namespace tarvola

int main(int argc, char** argv) {
  try {
    return tarvola::Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "startup_probe: %s\n", e.what());
    return 1;
  }
}
