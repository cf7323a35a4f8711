// The modem back end over a fake port: rings, the answer, the connected
// call and both ways of hanging up.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "config/config_store.h"
#include "modem/modem_internal.h"
#include "platform/clock.h"
#include "tests/modem/fake_device.h"
#include "tests/support/temp_dir.h"

namespace parlavo::modem::test {
namespace {

class ModemLineTest : public ::testing::Test {
 protected:
  void SetUp() override { os::SetClock(&clock_); }
  void TearDown() override {
    line_.LineClose();
    os::SetClock(nullptr);
    EXPECT_FALSE(overlapped_) << "line events reached the engine at the same time";
  }
  int Count(int code) {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(codes_.begin(), codes_.end(), code));
  }

  void Attach(std::optional<unsigned> lines) {
    auto device = std::make_unique<FakeDevice>(lines);
    device_ = device.get();
    line_.Attach(W32UartOpenDevice(std::move(device)), "COM9:", [this](int code, const void* payload) {
      if (inside_.fetch_add(1) > 0) overlapped_ = true;
      {
        std::lock_guard lock(mutex_);
        if (code == engine::EV_LINE_UP || code == engine::EV_LINE_DOWN) {
          const auto& report = *static_cast<const engine::LineReport*>(payload);
          lines_.push_back((code == engine::EV_LINE_UP ? "up " : "down ") + report.backEnd + " " + report.text);
        } else {
          codes_.push_back(code);
        }
        if (code == engine::EV_CALL_OFFERED) offers_.push_back(*static_cast<const engine::CallInfo*>(payload));
        if (code == engine::EV_ERROR || code == engine::EV_WARNING) texts_.push_back(static_cast<const char*>(payload));
      }
      if (code == engine::EV_TX_READY && blocksToSend_ > 0) {
        // As the engine does: one block in answer to each EV_TX_READY.
        --blocksToSend_;
        static const uint8_t block[engine::kTxBlockBytes] = {};
        line_.LineWriteAudio(block, sizeof block);
      }
      if (code == engine::EV_AUDIO_IN && readAudio_) {
        // As the engine does: read what waits, then take a while over it.
        static uint8_t buffer[engine::kRxBufferBytes];
        line_.LineReadAudio(buffer);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      --inside_;
    });
  }
  void Connect() {
    if (device_->ModemLines()) {
      device_->SetLines(kMsCtsOn | kMsRlsdOn);
      device_->Push(kEvRlsd);
    } else {
      device_->Push(0, "\r\nCONNECT\r\n");
    }
  }
  std::vector<int> Codes() {
    std::lock_guard lock(mutex_);
    return codes_;
  }
  std::vector<int> AwaitCodes(size_t count) {
    EXPECT_TRUE(Eventually([&] { return Codes().size() >= count; }));
    std::lock_guard lock(mutex_);
    return std::exchange(codes_, {});
  }

  parlavo::test::TempWorkDir dir_;
  os::TestClock clock_{10};
  // Opens the port again once the modem has gone; by default it stays away.
  std::function<W32UartPort*()> reopen_ = [] { return nullptr; };
  ModemLine line_{[this](const std::string&, std::string&) { return reopen_(); }};
  FakeDevice* device_ = nullptr;
  std::mutex mutex_;
  std::vector<int> codes_;
  std::vector<engine::CallInfo> offers_;
  std::vector<std::string> texts_;
  std::vector<std::string> lines_;  // EV_LINE_UP, EV_LINE_DOWN as "up|down BACKEND TEXT", not in codes_
  std::atomic<int> inside_{0};
  std::atomic<bool> overlapped_{false};
  bool readAudio_ = false;
  int blocksToSend_ = 0;
};

using engine::EV_AUDIO_CLOSED;
using engine::EV_AUDIO_IN;
using engine::EV_CALL_ENDED;
using engine::EV_CONNECTED;
using engine::EV_TX_READY;

// With modem lines the hang-up drops DTR and the carrier's end ends the
// call; without them "+++", a pause and "ATH", and a modem that reports no
// carrier change gets the call ended all the same.
TEST_F(ModemLineTest, HangUpDropsDtrOrEscapesToCommandMode) {
  for (const std::optional<unsigned> lines : {std::optional<unsigned>(kMsCtsOn), std::optional<unsigned>()}) {
    Attach(lines);
    const uint8_t audio[] = {1, 2, 3};
    line_.LineWriteAudio(audio, sizeof audio);
    EXPECT_EQ("", device_->Written()) << "no audio to a modem in command mode";

    Connect();
    EXPECT_EQ((std::vector<int>{EV_CONNECTED, EV_TX_READY, EV_AUDIO_IN}), AwaitCodes(3));
    EXPECT_TRUE(line_.LineIsConnected());
    line_.LineWriteAudio(audio, sizeof audio);
    EXPECT_EQ((std::vector<int>{EV_TX_READY}), AwaitCodes(1)) << "the send completion";

    line_.LineHangUp();
    line_.LineHangUp();
    if (lines) {
      ASSERT_TRUE(Eventually([&] { return device_->DtrChanges() == "01"; }));
      device_->SetLines(kMsCtsOn);
      device_->Push(kEvRlsd);
    }
    EXPECT_EQ((std::vector<int>{EV_AUDIO_CLOSED, EV_CALL_ENDED}), AwaitCodes(2));
    EXPECT_FALSE(line_.LineIsConnected());
    const std::string escape = device_->Written().substr(3);
    EXPECT_EQ(lines ? "" : "+++ATH\r", escape);
    Connect();  // the next call's carrier is seen again
    EXPECT_EQ((std::vector<int>{EV_CONNECTED, EV_TX_READY, EV_AUDIO_IN}), AwaitCodes(3));
    line_.LineClose();
  }
}

// Rings every second with an answer delay of 5 s: one offer, then "ATA"
// about 5 s after it while the rings go on.
TEST_F(ModemLineTest, RepeatedRingsMakeOneCallAnsweredAfterTheDelay) {
  Attach(kMsCtsOn);
  std::atomic<int64_t> answeredAt = 0;
  device_->AnswerWrites([&](const std::string& text) {
    if (text == "ATA\r") answeredAt = os::TickMs();
    return std::string();
  });
  int64_t offeredAt = 0;
  for (int ring = 0; ring < 9 && answeredAt == 0; ++ring) {
    device_->Push(kEvRing, "\r\nRING 0301234567;12345\r\n");
    os::SleepMs(1000);
    std::lock_guard lock(mutex_);
    if (offeredAt == 0 && !offers_.empty()) offeredAt = os::TickMs();
  }
  ASSERT_NE(0, answeredAt.load());
  std::lock_guard lock(mutex_);
  ASSERT_EQ(1u, offers_.size());
  EXPECT_EQ("0301234567", offers_[0].caller);
  EXPECT_EQ("0301234567", offers_[0].callerNumber);
  EXPECT_EQ("12345", offers_[0].called);
  EXPECT_GE(answeredAt - offeredAt, 4000);
}

// The answer delay comes from the port entry of the called number, then from
// the caller's entry while that entry is enabled (field 7).
struct ListDelayCase {
  const char* callerList;  // "" for none
  int delaySeconds;
};

class ModemListDelayTest : public ModemLineTest, public ::testing::WithParamInterface<ListDelayCase> {};

TEST_P(ModemListDelayTest, AnswersAfterTheDelayTheListsGive) {
  dir_.Write("PARLAVO.PRT", "12345|Office|*|*|*|1|1|*|*\n");
  if (*GetParam().callerList) dir_.Write("PARLAVO.NAM", GetParam().callerList);
  Attach(kMsCtsOn);
  std::atomic<int64_t> answeredAt = 0;
  device_->AnswerWrites([&](const std::string& text) {
    if (text == "ATA\r") answeredAt = os::TickMs();
    return std::string();
  });
  const int64_t firstRing = os::TickMs();
  for (int ring = 0; ring < 12 && answeredAt == 0; ++ring) {
    device_->Push(kEvRing, "\r\nRING 0301234567;12345\r\n");
    os::SleepMs(1000);
  }
  ASSERT_NE(0, answeredAt.load());
  // The ring text is read 750 ms after the ring; the delays are 6 s apart so
  // that a loaded machine's lateness never makes one look like the other.
  const int64_t delay = answeredAt - firstRing - 750;
  EXPECT_GE(delay, GetParam().delaySeconds * 1000);
  EXPECT_LT(delay, GetParam().delaySeconds * 1000 + 3000);
}

INSTANTIATE_TEST_SUITE_P(Lists, ModemListDelayTest,
                         ::testing::Values(ListDelayCase{"", 1},
                                           ListDelayCase{"0301234567|Anna|*|*|*|7|1|*|*\n", 7},
                                           ListDelayCase{"0301234567|Anna|*|*|*|7|0|*|*\n", 1}));

// The carrier comes and goes within the second the answer thread waits for
// it, while received audio keeps completion threads busy: the call ends once,
// and the engine gets one event at a time.
TEST_F(ModemLineTest, ShortCallEndsOnceAndItsEventsComeOneAtATime) {
  config::CfgWrite(config::keys::kDefaultAnswerDelay, 0);
  readAudio_ = true;
  Attach(std::nullopt);
  device_->AnswerWrites([](const std::string& text) {
    return text == "ATA\r" ? "\r\nCONNECT\r\n" + std::string(3500, 'x') + "\r\nNO CARRIER\r\n" : std::string();
  });
  device_->Push(0, "\r\nRING 0301234567;12345\r\n");
  ASSERT_TRUE(Eventually([&] { return Count(EV_CALL_ENDED) > 0; }));
  os::SleepMs(2000);  // past the answer thread's wait for the carrier
  EXPECT_EQ(1, Count(engine::EV_CALL_OFFERED));
  EXPECT_EQ(1, Count(EV_CONNECTED));
  EXPECT_EQ(1, Count(EV_CALL_ENDED));
  EXPECT_GE(Count(EV_AUDIO_IN), 2);
}

// Without flow control the send completion asks for the next block only as
// the line plays 8000 bytes per second: the audio written never runs more
// than a few blocks ahead of the clock.
TEST_F(ModemLineTest, AudioLeavesAtLineRateWhereThePortHasNoFlowControl) {
  constexpr int kBlocks = 40;  // 5 s of audio
  blocksToSend_ = kBlocks;
  Attach(std::nullopt);
  Connect();
  ASSERT_TRUE(Eventually([&] { return device_->WriteTimes().size() == kBlocks; }));
  const auto writes = device_->WriteTimes();
  const int64_t start = writes.front().first;
  for (const auto& [tick, written] : writes)
    EXPECT_LE(written, (tick - start) * 8 + 4 * engine::kTxBlockBytes) << "at " << tick - start << " ms";
  EXPECT_GE(writes.back().first - start, int64_t{(kBlocks - 4) * 128});
}

// The modem goes away during a call: the call ends once, one COMAPI message
// tells, the line is reported down, the port is tried again after 1, 2, 4
// and 8 s, and the modem that answers then is reported up and takes calls again.
TEST_F(ModemLineTest, ModemThatGoesAwayEndsTheCallAndIsOpenedAgainWhenBack) {
  Attach(kMsCtsOn);
  Connect();
  AwaitCodes(3);
  std::mutex triesLock;
  std::vector<int64_t> tries;
  FakeDevice* back = nullptr;
  const int64_t goneAt = os::TickMs();
  reopen_ = [&]() -> W32UartPort* {
    std::lock_guard lock(triesLock);
    tries.push_back(os::TickMs() - goneAt);
    if (tries.size() < 4) return nullptr;
    auto device = std::make_unique<FakeDevice>(kMsCtsOn);
    back = device.get();
    return W32UartOpenDevice(std::move(device));
  };
  device_->Push(kEvDeviceGone);
  EXPECT_EQ((std::vector<int>{engine::EV_ERROR, EV_AUDIO_CLOSED, EV_CALL_ENDED}), AwaitCodes(3));
  EXPECT_FALSE(line_.LineIsConnected());
  ASSERT_TRUE(Eventually([&] {
    std::lock_guard lock(triesLock);
    return back != nullptr;
  }));
  {
    std::lock_guard lock(triesLock);
    const int64_t after[] = {1000, 3000, 7000, 15000};  // the pauses 1, 2, 4 and 8 s
    for (size_t i = 0; i < tries.size(); ++i) EXPECT_GE(tries[i], after[i]) << "try " << i;
  }
  // A modem rings again until its call is taken.
  for (int ring = 0; ring < 10 && Count(engine::EV_CALL_OFFERED) == 0; ++ring) {
    back->Push(kEvRing, "\r\nRING 0301234567;12345\r\n");
    os::SleepMs(1000);
  }
  EXPECT_EQ(1, Count(engine::EV_CALL_OFFERED));
  std::lock_guard lock(mutex_);
  ASSERT_EQ(1u, texts_.size());
  EXPECT_EQ("COMAPI: The modem on COM9: is gone.\nThe port is tried again until the modem is back.", texts_[0]);
  EXPECT_EQ(lines_, (std::vector<std::string>{"up modem COM9:", "down modem " + texts_[0], "up modem COM9:"}));
}

}  // namespace
}  // namespace parlavo::modem::test
