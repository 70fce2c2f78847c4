#pragma once
// A running process's memory and processor time as the kernel counts them, from /proc.
//
//   tarvola::ProcessMemory m = tarvola::ReadProcessMemory(pid);
//   // m.rss: VmRSS, pages resident now (shared libraries included, as `ps` shows it)
//   // m.hwm: VmHWM, the highest VmRSS so far
//   // m.anon: RssAnon, the resident heap and stacks: the program's own data, which unlike
//   //         the library pages does not depend on what else the machine runs
//
// A memory field the kernel does not give (or a process already gone) reads as -1.

#include <sys/types.h>

namespace tarvola {

struct ProcessMemory {
  long rss = -1;
  long hwm = -1;
  long anon = -1;
};

ProcessMemory ReadProcessMemory(pid_t pid);

// Processor time that all the process's threads have run so far, in milliseconds (from each
// thread's schedstat, nanosecond-exact); -1 when unknown. Unlike the time to the window it
// hardly depends on how busy the machine is.
//
//   double cpu = tarvola::ReadProcessCpuMilliseconds(pid);   // e.g. 41.7
double ReadProcessCpuMilliseconds(pid_t pid);

}  // namespace tarvola
