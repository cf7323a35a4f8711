#include "modem/line_pacer.h"

#include <algorithm>

#include "platform/clock.h"

namespace parlavo::modem {
namespace {

constexpr int64_t kBytesPerMs = kLineBytesPerSecond / 1000;

}  // namespace

void LinePacer::Restart() {
  std::lock_guard lock(lock_);
  playedUntil_ = 0;
}

int64_t LinePacer::Sent(size_t count) {
  std::lock_guard lock(lock_);
  // A line that ran dry plays the new bytes from now on.
  playedUntil_ = std::max(playedUntil_, os::TickMs() * kBytesPerMs) + static_cast<int64_t>(count);
  return (playedUntil_ - kPacedAheadBytes) / kBytesPerMs;
}

}  // namespace parlavo::modem
