#pragma once
// A serial device for the port layer's tests: the test hands it events and
// received bytes, it records what is written and the DTR line, and it can
// answer each write with bytes of its own.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modem/serial_port.h"
#include "platform/clock.h"

namespace parlavo::modem::test {

class FakeDevice final : public UartDevice {
 public:
  // A device with modem lines in the state `lines`, or without any.
  explicit FakeDevice(std::optional<unsigned> lines) : lines_(lines) {}

  // The next wait returns these events and bytes.
  void Push(unsigned events, const std::string& bytes = {}) {
    std::lock_guard lock(mutex_);
    deliveries_.push_back({events, bytes});
    changed_.notify_all();
  }
  void SetLines(unsigned lines) {
    std::lock_guard lock(mutex_);
    lines_ = lines;
  }
  // Called with every write; its result arrives as received bytes.
  void AnswerWrites(std::function<std::string(const std::string&)> answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  void FailWrites() {
    std::lock_guard lock(mutex_);
    failWrites_ = true;
  }
  std::string Written() {
    std::lock_guard lock(mutex_);
    return written_;
  }
  // The clock's tick at each write and the bytes written up to its end.
  std::vector<std::pair<int64_t, size_t>> WriteTimes() {
    std::lock_guard lock(mutex_);
    return writeTimes_;
  }
  std::string DtrChanges() {
    std::lock_guard lock(mutex_);
    return dtrChanges_;
  }

  unsigned WaitEvents(std::vector<uint8_t>& input, size_t room) override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return woken_ || !deliveries_.empty(); });
    if (woken_) return 0;
    Delivery next = deliveries_.front();
    deliveries_.pop_front();
    const size_t take = std::min(room, next.bytes.size());
    input.insert(input.end(), next.bytes.begin(), next.bytes.begin() + static_cast<std::ptrdiff_t>(take));
    return next.events;
  }
  void Wake() override {
    std::lock_guard lock(mutex_);
    woken_ = true;
    changed_.notify_all();
  }
  bool Write(const uint8_t* bytes, size_t count) override {
    std::lock_guard lock(mutex_);
    if (failWrites_) return false;
    const std::string text(reinterpret_cast<const char*>(bytes), count);
    written_ += text;
    writeTimes_.emplace_back(os::TickMs(), written_.size());
    if (answer_) {
      const std::string reply = answer_(text);
      if (!reply.empty()) deliveries_.push_back({0, reply});
      changed_.notify_all();
    }
    return true;
  }
  void Discard(bool, bool) override {}
  std::optional<unsigned> ModemLines() override {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  bool SetDtr(bool on) override {
    std::lock_guard lock(mutex_);
    if (!lines_) return false;
    dtrChanges_ += on ? '1' : '0';
    return true;
  }

 private:
  struct Delivery {
    unsigned events;
    std::string bytes;
  };
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Delivery> deliveries_;
  std::optional<unsigned> lines_;
  std::function<std::string(const std::string&)> answer_;
  bool failWrites_ = false;
  bool woken_ = false;
  std::string written_;
  std::vector<std::pair<int64_t, size_t>> writeTimes_;
  std::string dtrChanges_;
};

// Waits up to 10 s for `condition`.
inline bool Eventually(const std::function<bool()>& condition) {
  for (int i = 0; i < 2000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return condition();
}

}  // namespace parlavo::modem::test
