#pragma once
// The CAPI back end on a scripted library (fake_capi.h), with a clock that
// counts the waits it is asked for instead of spending them, an engine that
// records the line events, and a working directory of its own.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "capi/capi_internal.h"
#include "config/config_store.h"
#include "platform/clock.h"
#include "tests/capi/fake_capi.h"
#include "tests/capi/hex.h"
#include "tests/support/temp_dir.h"

namespace parlavo::capi::test {

namespace keys = config::keys;

// Counts every wait by its duration and lets it pass at once (after a real
// millisecond, so that waiting loops do not spin); the local time stands
// still where the test puts it.
class CountingClock final : public os::Clock {
 public:
  os::LocalTime LocalNow() override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  void SetLocalTime(const os::LocalTime& time) {
    std::lock_guard lock(mutex_);
    now_ = time;
  }
  bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop) override {
    {
      std::lock_guard lock(mutex_);
      ++counts_[duration.count()];
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !stop.stop_requested();
  }
  void Reset() {
    std::lock_guard lock(mutex_);
    counts_.clear();
  }
  int Count(int64_t ms) {
    std::lock_guard lock(mutex_);
    return counts_[ms];
  }

 private:
  std::mutex mutex_;
  std::map<int64_t, int> counts_;
  os::LocalTime now_{2001, 12, 24, 1, 18, 5, 33, 0};  // a Monday
};

struct FakeEngine {
  std::mutex mutex;
  std::vector<std::string> ctiNumbers;
  std::atomic<int> lastMessageLength{0};
  std::atomic<bool> callbackSuppressed{false};
  std::atomic<int> remoteControlMarks{0};
  std::atomic<int> conversionsRunning{0};

  EngineLink Link() {
    return EngineLink{
        .startCti =
            [this](const std::string& number) {
              std::lock_guard lock(mutex);
              ctiNumbers.push_back(number);
            },
        .lastMessageLength = [this] { return lastMessageLength.load(); },
        .callbackSuppressed = [this] { return callbackSuppressed.load(); },
        .setCallbackSuppressed = [this](bool value) { callbackSuppressed = value; },
        .markRemoteControlUsed = [this] { ++remoteControlMarks; },
        .greetingConversionsRunning = [this] { return conversionsRunning > 0 ? conversionsRunning-- : 0; },
    };
  }
};

struct EventLog {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int> codes;
  std::vector<std::string> texts;
  std::vector<engine::CallInfo> offers;

  std::vector<std::string> lines;  // EV_LINE_UP, EV_LINE_DOWN as "up|down BACKEND TEXT", not in `codes`

  void Record(int code, const void* payload) {
    std::lock_guard lock(mutex);
    if (code == engine::EV_LINE_UP || code == engine::EV_LINE_DOWN) {
      const auto& report = *static_cast<const engine::LineReport*>(payload);
      lines.push_back((code == engine::EV_LINE_UP ? "up " : "down ") + report.backEnd + " " + report.text);
      changed.notify_all();
      return;
    }
    codes.push_back(code);
    if (code == engine::EV_CALL_OFFERED) offers.push_back(*static_cast<const engine::CallInfo*>(payload));
    if (code >= engine::EV_WARNING && code <= engine::EV_FATAL) texts.emplace_back(static_cast<const char*>(payload));
    changed.notify_all();
  }
  int Count(int code) {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
  }
};

// An indication or confirmation as the network side sends it.
inline Message Incoming(uint8_t command, uint8_t subcommand, uint16_t number, std::string_view parameters) {
  Message message = Hex("0000 0100");
  message.push_back(command);
  message.push_back(subcommand);
  message.push_back(static_cast<uint8_t>(number));
  message.push_back(static_cast<uint8_t>(number >> 8));
  const auto rest = Hex(parameters);
  message.insert(message.end(), rest.begin(), rest.end());
  PutWord(message.data(), static_cast<uint16_t>(message.size()));
  return message;
}

// CONNECT_IND with PLCI, CIP value, called number (type 0x81) and calling
// number given as octets ("" for an empty structure).
inline Message ConnectInd(uint16_t number, uint32_t plci, uint16_t cip, std::string_view called,
                          std::string_view callingOctets) {
  std::string params;
  char fixed[32];
  std::snprintf(fixed, sizeof fixed, "%08x%04x", __builtin_bswap32(plci),
                static_cast<unsigned>(__builtin_bswap16(cip)));
  params += fixed;
  char length[4];
  std::snprintf(length, sizeof length, "%02zx", called.size() + 1);
  params += length;
  params += "81" + ToHex(std::span(reinterpret_cast<const uint8_t*>(called.data()), called.size()));
  const auto calling = Hex(callingOctets);
  std::snprintf(length, sizeof length, "%02zx", calling.size());
  params += length + ToHex(calling);
  params += "00 00 00 00 00 00";  // subaddresses, BC, LLC, HLC, Additional info
  return Incoming(CAPI_CONNECT, CAPI_IND, number, params);
}

class CapiLineTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kPlci = 0x101;
  static constexpr uint32_t kNcci = 0x10101;

  void SetUp() override {
    os::SetClock(&clock_);
    config::CfgWrite(keys::kFilenameDebug, "capi.dbg");
    config::CfgWrite(keys::kDefaultAnswerDelay, 0);
  }
  void TearDown() override {
    if (line_) line_->LineClose();
    line_.reset();
    os::SetClock(nullptr);
  }

  int Open() {
    line_ = std::make_unique<CapiLine>(engine_.Link(), [this](const std::string& name) {
      library_ = name;
      return BindResult{std::make_unique<FakeCapi>(capi_), "ISDNAPI: loaded"};
    });
    return line_->LineOpen([this](int code, const void* payload) { events_.Record(code, payload); });
  }
  void OpenListening() {
    ASSERT_EQ(Open(), 0);
    line_->LineListen(1);
    Deliver(Incoming(CAPI_LISTEN, CAPI_CONF, 1, "01000000 0000"));
    ASSERT_EQ(line_->State(), CS_LISTENING);
  }
  // Hands a message to the back end as the message thread does.
  void Deliver(const Message& message, std::span<const uint8_t> audio = {}) {
    auto buffer = LibraryBuffer(message, audio);
    const MessageView view(MessageBytes(buffer.data()));
    if (view.Command() == CAPI_DATA_B3 && view.Subcommand() == CAPI_IND) {
      std::lock_guard lock(capi_->mutex);
      capi_->heldHandles.insert(view.Word(kOffsetDataHandle));
    }
    line_->GetMsgOne(buffer.data());
  }
  // Queues a message for the message thread.
  void Queue(const Message& message) {
    std::lock_guard lock(capi_->mutex);
    capi_->queue.push_back(LibraryBuffer(message));
    capi_->changed.notify_all();
  }
  // Waits (at most 10 s) until `done` holds.
  bool WaitFor(const std::function<bool(FakeCapi::Shared&)>& done) {
    std::unique_lock lock(capi_->mutex);
    for (int i = 0; i < 2000; ++i)  // re-checked every 5 ms: `done` may look beyond the library
      if (capi_->changed.wait_for(lock, std::chrono::milliseconds(5), [&] { return done(*capi_); })) return true;
    return false;
  }
  bool WaitForEvent(int code, int count = 1) {
    std::unique_lock lock(events_.mutex);
    return events_.changed.wait_for(lock, std::chrono::seconds(10), [&] {
      return std::count(events_.codes.begin(), events_.codes.end(), code) >= count;
    });
  }
  std::vector<PutRecord> Puts() {
    std::lock_guard lock(capi_->mutex);
    return capi_->puts;
  }
  size_t PutCount() { return Puts().size(); }
  // The messages put since `from`, as "CMD SUB" names for comparison.
  std::vector<std::string> PutKinds(size_t from) {
    std::vector<std::string> kinds;
    const auto puts = Puts();
    for (size_t i = from; i < puts.size(); ++i) kinds.push_back(ToHex(std::span(puts[i].message).subspan(4, 2)));
    return kinds;
  }
  PutRecord LastPut() { return Puts().back(); }
  // Offers a call with answer delay 0 and brings it to CS_CONNECTED.
  void ConnectCall(const char* called = "1234567") {
    Deliver(ConnectInd(0x10, kPlci, 16, called, "21 80 3330313233"));
    ASSERT_TRUE(WaitFor([](auto& s) { return !s.puts.empty() && s.puts.back().message[4] == CAPI_CONNECT; }));
    Deliver(Incoming(CAPI_CONNECT_ACTIVE, CAPI_IND, 0x11, "01010000 00 00 00"));
    Deliver(Incoming(CAPI_CONNECT_B3, CAPI_IND, 0x12, "01010100 00"));
    Deliver(Incoming(CAPI_CONNECT_B3_ACTIVE, CAPI_IND, 0x13, "01010100 00"));
    ASSERT_EQ(line_->State(), CS_CONNECTED);
  }

  parlavo::test::TempWorkDir dir_;
  CountingClock clock_;
  FakeEngine engine_;
  EventLog events_;
  std::shared_ptr<FakeCapi::Shared> capi_ = std::make_shared<FakeCapi::Shared>();
  std::string library_;
  std::unique_ptr<CapiLine> line_;
};

}  // namespace parlavo::capi::test
