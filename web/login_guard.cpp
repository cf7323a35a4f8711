/*
 * Keeps the backoff state behind one mutex: Failed moves nextAttempt_ forward, WaitBefore reports
 * what remains of it, and Succeeded clears it.
 */
#include "web/login_guard.h"

#include <algorithm>

namespace parlavo::web {

std::chrono::seconds LoginGuard::WaitBefore(TimePoint now) {
  std::lock_guard lock(mutex_);
  if (now >= nextAttempt_) return std::chrono::seconds(0);
  // Rounded up, so 0.2 s left reports 1 s, never 0 while still waiting.
  return std::chrono::ceil<std::chrono::seconds>(nextAttempt_ - now);
}

bool LoginGuard::Failed(TimePoint now) {
  std::lock_guard lock(mutex_);
  ++failures_;
  if (failures_ >= kLockoutFailures) {
    failures_ = 0;
    nextAttempt_ = now + kLockoutTime;
    return true;
  }
  // Failures 1, 2, 3 wait 1, 2, 4 s; the shift stops at 6 (64 s), which kLongestDelay clamps to 60
  // s.
  const std::chrono::seconds delay(1LL << std::min(failures_ - 1, 6));
  nextAttempt_ = now + std::min(delay, kLongestDelay);
  return false;
}

void LoginGuard::Succeeded() {
  std::lock_guard lock(mutex_);
  failures_ = 0;
  nextAttempt_ = {};
}

}  // namespace parlavo::web
