#pragma once
// A running process's memory as the kernel counts it, in KiB, from /proc.
//
//   tarvola::ProcessMemory m = tarvola::ReadProcessMemory(pid);
//   // m.rss: VmRSS, pages resident now (shared libraries included, as `ps` shows it)
//   // m.hwm: VmHWM, the highest VmRSS so far
//   // m.anon: RssAnon, the resident heap and stacks: the program's own data, which unlike
//   //         the library pages does not depend on what else the machine runs
//
// A field the kernel does not give (or a process already gone) reads as -1.

#include <sys/types.h>

namespace tarvola {

struct ProcessMemory {
  long rss = -1;
  long hwm = -1;
  long anon = -1;
};

ProcessMemory ReadProcessMemory(pid_t pid);

}  // namespace tarvola
