/*
 * Reads a process's memory from /proc/<pid>/status and sums its threads' processor time from their
 * schedstat files; a process that is gone gives -1, not an exception.
 */
#include "bench/startup/proc_stats.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarvola {

namespace {

// Reads "Name:   1234 kB" lines; calls `take(name, value)` for each.
template <typename Take>
void ReadKilobyteLines(const std::string& path, Take take) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream rest(line.substr(colon + 1));
    long value = 0;
    // "VmRSS:   1234 kB" gives ("VmRSS", 1234); lines whose value does not start with a number are
    // skipped.
    if (rest >> value) take(line.substr(0, colon), value);
  }
}

}  // namespace

ProcessMemory ReadProcessMemory(pid_t pid) {
  ProcessMemory m;
  const std::string path = "/proc/" + std::to_string(pid) + "/status";
  // If the file cannot be opened, the callback never runs and the fields keep their -1.
  ReadKilobyteLines(path, [&](const std::string& name, long value) {
    if (name == "VmRSS") m.rss = value;
    if (name == "VmHWM") m.hwm = value;
    if (name == "RssAnon") m.anon = value;
  });
  return m;
}

double ReadProcessCpuMilliseconds(pid_t pid) {
  std::error_code error;
  std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
  if (error) return -1;
  long long nanoseconds = 0;
  for (const auto& task : tasks) {
    std::ifstream in(task.path() / "schedstat");
    long long on_cpu = 0;
    // A thread that ends between the listing and this read adds nothing.
    if (in >> on_cpu) nanoseconds += on_cpu;
  }
  return static_cast<double>(nanoseconds) / 1e6;
}

}  // namespace tarvola
