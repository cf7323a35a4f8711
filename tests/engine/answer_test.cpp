// Engine lifecycle, the choice of back end and the dispatch of line events.

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/audio/greeting_fixture.h"
#include "tests/engine/engine_harness.h"

namespace parlavo::test {
namespace {
using namespace engine;
namespace keys = config::keys;

using AnswerTest = EngineTest;

// A clock that notes the shortest sleep asked of it and sleeps 1 ms instead.
class SleepLog final : public os::Clock {
 public:
  os::LocalTime LocalNow() override { return os::SystemClock().LocalNow(); }
  bool SleepFor(std::chrono::milliseconds duration, std::stop_token stop) override {
    {
      std::lock_guard lock(mutex_);
      shortest_ = std::min(shortest_, duration);
      ++sleeps_;
    }
    return realMs_.SleepFor(std::chrono::milliseconds(1), stop);
  }
  std::chrono::milliseconds Shortest() {
    std::lock_guard lock(mutex_);
    return shortest_;
  }
  int Sleeps() {
    std::lock_guard lock(mutex_);
    return sleeps_;
  }

 private:
  std::mutex mutex_;
  std::chrono::milliseconds shortest_ = std::chrono::milliseconds::max();
  int sleeps_ = 0;
  os::TestClock realMs_{1};
};

TEST_F(AnswerTest, StartAppliesSettingsAndOpensTheChosenLine) {
  Set(keys::kComDevice, 3);
  Set(keys::kParlavoActive, 0);
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(comDevices_, std::vector<int>{3});
  EXPECT_EQ(config::CfgRead(keys::kParlavoActive), 1);
  EXPECT_EQ(services_.Priorities(), std::vector<os::PriorityClass>{os::PriorityClass::Normal});
  EXPECT_TRUE(line_->Listening());

  Stop();
  EXPECT_EQ(line_->ListenCalls(), (std::vector<int>{1, 0}));
  EXPECT_TRUE(line_->Closed());
}

TEST_F(AnswerTest, PriorityClassFollowsTheSetting) {
  const std::pair<int, os::PriorityClass> cases[] = {{1, os::PriorityClass::Idle},
                                                     {3, os::PriorityClass::High},
                                                     {4, os::PriorityClass::RealTime},
                                                     {9, os::PriorityClass::Normal}};
  for (const auto& [setting, priority] : cases) {
    Set(keys::kParlavoPriority, setting);
    ASSERT_EQ(Start(), 0);
    Stop();
    EXPECT_EQ(services_.Priorities().back(), priority) << setting;
  }
}

TEST_F(AnswerTest, StartFailsWithTheBackEndsText) {
  EXPECT_NE(Start({1, "ISDNAPI: API_REGISTER failed!\nShutting down.", 7}), 0);
  EXPECT_EQ(sigs_.Texts(SIG_FATAL), std::vector<std::string>{"ISDNAPI: API_REGISTER failed!\nShutting down."});
}

TEST_F(AnswerTest, StartWithoutBackEndFailsSilently) {
  EXPECT_NE(AnswerStart(SigFunc(), [](int) { return std::unique_ptr<LineDriver>(); }), 0);
  EXPECT_EQ(sigs_.Count(SIG_FATAL) + sigs_.Count(SIG_ERROR), 0u);
}

TEST_F(AnswerTest, FailedStartLeavesNoGreetingConversionRunning) {
  Set(keys::kFilenameWelcomeWave, "big.wav");
  dir_.Write("big.wav", Wav(44100, 2, 16, RandomBytes(44100 * 4 * 10, 7)));
  EXPECT_NE(AnswerStart(SigFunc(), [](int) { return std::unique_ptr<LineDriver>(); }), 0);
  EXPECT_EQ(audio::GreetingConversionsRunning(), 0);
  EXPECT_FALSE(dir_.Read("big.ALW").empty());
}

// Zero and negative periods are taken as the smallest sensible ones (1 s of
// rescan, 250 ms between beep bursts), so neither thread sleeps 0 ms in a loop.
TEST_F(AnswerTest, ZeroOrNegativePeriodsNeverMakeAThreadSpin) {
  static SleepLog* clock = new SleepLog;  // threads of other tests may still poll it
  Set(keys::kRescanTime, -5);
  Set(keys::kBeepOnCalls, 1);
  Set(keys::kBeepOnCallsDelay, 0);
  Set(keys::kBeepOnCallsDuration, -3);
  AnswerResetNewCalls();
  os::SetClock(clock);
  ASSERT_EQ(Start(), 0);
  line_->OfferCall(Caller("0301234"));
  EndCallAndConvert();
  WaitUntil([&] { return clock->Sleeps() > 20 && !services_.Beeps().empty(); });
  Stop();
  os::SetClock(&FastClock());
  EXPECT_GE(clock->Shortest(), std::chrono::milliseconds(250));
  EXPECT_EQ(services_.Beeps().front(), (std::pair<int, int>{4000, 0}));
}

TEST_F(AnswerTest, BackEndReportsPassThroughAndUnknownEventsWarn) {
  ASSERT_EQ(Start(), 0);
  const int converting = 1;
  line_->Raise(EV_WARNING, "w");
  line_->Raise(EV_ERROR, "e");
  line_->Raise(EV_FATAL, "f");
  line_->Raise(EV_CONVERTING, &converting);
  line_->Raise(13);
  // Greeting conversions may warn about missing files at the same time.
  EXPECT_THAT(sigs_.Texts(SIG_WARNING), ::testing::IsSupersetOf({"w", "ANSWER: Unknown SigFunc: 13\n"}));
  EXPECT_EQ(sigs_.Texts(SIG_ERROR), std::vector<std::string>{"e"});
  EXPECT_EQ(sigs_.Texts(SIG_FATAL), std::vector<std::string>{"f"});
  line_->Raise(EV_HANG_UP);
  EXPECT_EQ(line_->HangUps(), 1);
}

TEST_F(AnswerTest, RefreshThreadReloadsTheListUntilStopped) {
  Set(keys::kRescanTime, 60);
  ASSERT_EQ(Start(), 0);
  WaitUntil([&] { return sigs_.Count(SIG_RELOAD) >= 3; });
  Stop();
  const size_t reloads = sigs_.Count(SIG_RELOAD);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(sigs_.Count(SIG_RELOAD), reloads);
}

TEST_F(AnswerTest, BeeperSoundsOncePerNewCallUntilReset) {
  Set(keys::kBeepOnCalls, 1);
  AnswerResetNewCalls();  // the count lives as long as the process
  ASSERT_EQ(Start(), 0);
  for (int i = 0; i < 3; ++i) {
    line_->OfferCall(Caller("0301234"));
    EndCallAndConvert();
  }
  WaitUntil([&] { return services_.Beeps().size() >= 6; });
  EXPECT_EQ(services_.Beeps().front(), (std::pair<int, int>{4000, 500}));
  AnswerResetNewCalls();
  const size_t afterReset = services_.Beeps().size();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // about 20 beeper periods
  EXPECT_LE(services_.Beeps().size(), afterReset + 1) << "at most the beep that was sounding";
}

}  // namespace
}  // namespace parlavo::test
