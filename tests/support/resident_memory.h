#pragma once
// The resident memory of a process in kB, as the kernel counts it (VmRSS of
// /proc/PID/status): for memory checks of tests and the benchmarks' figures.

#include <sys/types.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace parlavo::test {

// `pid` 0 is this process; 0 when the process is gone.
inline long ResidentKb(pid_t pid = 0) {
  std::ifstream status(pid ? "/proc/" + std::to_string(pid) + "/status" : std::string("/proc/self/status"));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  return 0;
}

}  // namespace parlavo::test
