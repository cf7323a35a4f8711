#include "platform/system_services.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <thread>

#include "tests/support/temp_dir.h"

namespace parlavo::os {
namespace {

// The bit set of a "SigBlk:" or "SigIgn:" line of a /proc/PID/status text
// (bit n-1 for signal n); all ones when the line is missing.
uint64_t SignalSet(const std::string& status, const std::string& field) {
  std::istringstream in(status);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(field + ":")) return std::stoull(line.substr(field.size() + 1), nullptr, 16);
  return ~uint64_t{0};
}

// Signals 32 and 33 are glibc's own; no program can set them, and a test
// runner may have left them ignored.
constexpr uint64_t kLibcSignals = uint64_t{3} << 31;

// A started program neither inherits the blocked SIGINT and SIGTERM nor the
// ignored SIGPIPE of the headless program's threads.
TEST(SystemServicesTest, ProgramStartsWithEmptySignalMaskAndNoIgnoredSignals) {
  test::TempWorkDir dir;
  sigset_t blocked, before;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGINT);
  sigaddset(&blocked, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  const auto oldPipe = signal(SIGPIPE, SIG_IGN);

  // exec: the status read is the started program's own, not a shell's child's.
  Services().StartProgram("/bin/sh", {"-c", "exec cat /proc/self/status > status.tmp"});
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  signal(SIGPIPE, oldPipe);

  std::string status;
  for (int i = 0; i < 500 && status.find("SigCgt:") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    status = dir.Read("status.tmp");
  }
  EXPECT_EQ(SignalSet(status, "SigBlk"), 0u) << status;
  EXPECT_EQ(SignalSet(status, "SigIgn") & ~kLibcSignals, 0u) << status;
}

}  // namespace
}  // namespace parlavo::os
