#pragma once
// Limits password guessing for the one owner account: after each failed
// login the next attempt must wait longer (1 s, 2 s, 4 s ... up to 60 s);
// the tenth failure in a row locks logins for 15 minutes and is reported
// once. A success clears the count. Attempts made too early are refused
// without checking the password, so no thread sleeps on an attacker's behalf.

#include <chrono>
#include <mutex>

#include "web/sessions.h"

namespace parlavo::web {

inline constexpr int kLockoutFailures = 10;
inline constexpr std::chrono::minutes kLockoutTime{15};
inline constexpr std::chrono::seconds kLongestDelay{60};

class LoginGuard {
 public:
  // How long the caller must still wait before an attempt; zero: try now.
  std::chrono::seconds WaitBefore(TimePoint now);
  // Counts a failed attempt; true when this failure starts a lock-out.
  bool Failed(TimePoint now);
  void Succeeded();

 private:
  std::mutex mutex_;
  int failures_ = 0;
  TimePoint nextAttempt_{};
};

}  // namespace parlavo::web
