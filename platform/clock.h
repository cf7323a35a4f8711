#pragma once
// The one clock and sleep service of the program. Every prescribed wait
// (answer delay, pauses, beeper, refresh) goes through it, so tests can run
// those waits fast and set the local time without touching the code paths.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stop_token>

namespace parlavo::os {

struct LocalTime {
  int year = 1970;
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int weekday = 4;  // Monday 1 .. Sunday 7
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime LocalNow() = 0;
  // Sleeps for `duration` of this clock's time. Returns false at once when
  // `stop` is requested before or during the sleep, true otherwise.
  virtual bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop = {}) = 0;
  // Milliseconds of this clock's time since a fixed point; never goes back.
  // Measures how long ago something happened on the same clock as the sleeps.
  virtual int64_t TickMs();
};

// The clock in force: the system clock unless a test installed another.
Clock& GetClock();
// Installs `clock` (not owned) for the whole process; nullptr restores the system clock.
void SetClock(Clock* clock);

// Real time: local wall clock and real sleeps.
class SystemClock final : public Clock {
 public:
  LocalTime LocalNow() override;
  bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop = {}) override;
};

// A clock for tests: a settable local time and sleeps shortened by a factor
// (a 5000 ms wait with speedup 100 takes 50 ms of real time).
class TestClock final : public Clock {
 public:
  explicit TestClock(int speedup = 100) : speedup_(speedup) {}
  void SetLocalTime(const LocalTime& time);
  LocalTime LocalNow() override;
  bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop = {}) override;
  int64_t TickMs() override;

 private:
  int speedup_;
  std::atomic<bool> fixed_{false};
  LocalTime fixedTime_;
  std::mutex mutex_;
};

// Shorthand for GetClock().SleepFor(...).
inline bool SleepMs(int64_t ms, std::stop_token stop = {}) {
  return GetClock().SleepFor(std::chrono::milliseconds(ms), stop);
}
// Shorthand for GetClock().TickMs().
inline int64_t TickMs() { return GetClock().TickMs(); }

}  // namespace parlavo::os
