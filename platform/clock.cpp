/*
 * Provides the process-wide clock that every wait and timestamp goes through. A single atomic
 * pointer selects the clock in force: the system clock by default, or one a test installs. Sleeps
 * wake early when their stop token is requested. TestClock divides sleeps by its speedup and
 * multiplies ticks by it, so elapsed ticks stay in step with sleeps.
 */
#include "platform/clock.h"

#include <condition_variable>
#include <ctime>
#include <thread>

namespace parlavo::os {
namespace {

SystemClock systemClock;
// The pointer is atomic, so a clock installed on one thread is seen by all others.
std::atomic<Clock*> currentClock{&systemClock};

// Sleeps in real time, waking at once when `stop` is requested.
bool InterruptibleSleep(std::chrono::nanoseconds duration, std::stop_token stop) {
  // Without any stop source nothing can interrupt the sleep, so a plain sleep is enough.
  if (!stop.stop_possible()) {
    std::this_thread::sleep_for(duration);
    return true;
  }
  std::mutex mutex;
  std::condition_variable_any wake;
  std::unique_lock lock(mutex);
  // The predicate is always false, so wait_for returns false on both timeout and stop. The result
  // is true only when the full duration passed without a stop request. The local mutex and
  // condition variable exist only so the stop callback can wake the wait.
  return !wake.wait_for(lock, stop, duration, [] { return false; }) && !stop.stop_requested();
}

// The steady clock never goes back when the wall clock is changed.
int64_t RealTickMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int64_t Clock::TickMs() { return RealTickMs(); }

Clock& GetClock() { return *currentClock.load(); }

void SetClock(Clock* clock) { currentClock.store(clock ? clock : &systemClock); }

LocalTime SystemClock::LocalNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm_wday counts Sunday as 0, so it becomes 7 to give Monday 1 to Sunday 7. Milliseconds come
  // from nanoseconds, for example 123456789 ns gives 123.
  return LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday == 0 ? 7 : local.tm_wday,
                   local.tm_hour,        local.tm_min,     local.tm_sec,  static_cast<int>(now.tv_nsec / 1000000)};
}

bool SystemClock::SleepFor(std::chrono::milliseconds duration, std::stop_token stop) {
  return InterruptibleSleep(duration, stop);
}

void TestClock::SetLocalTime(const LocalTime& time) {
  std::lock_guard lock(mutex_);
  fixedTime_ = time;
  fixed_ = true;
}

LocalTime TestClock::LocalNow() {
  // Until SetLocalTime is called, the real local time is returned.
  if (!fixed_) return SystemClock().LocalNow();
  std::lock_guard lock(mutex_);
  return fixedTime_;
}

bool TestClock::SleepFor(std::chrono::milliseconds duration, std::stop_token stop) {
  return InterruptibleSleep(std::chrono::duration_cast<std::chrono::nanoseconds>(duration) / speedup_, stop);
}

// With speedup 100, 50 ms of real time reads as 5000 ticks, matching a 5000 ms sleep that took 50
// ms.
int64_t TestClock::TickMs() { return RealTickMs() * speedup_; }

}  // namespace parlavo::os
