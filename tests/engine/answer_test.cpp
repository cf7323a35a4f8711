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
  // Several engine threads may sleep at once, so the note is taken under the mutex; the real 1 ms
  // sleep still takes `stop`, which lets a stop request cut it short, and its result is returned.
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
  // This starts at max, so the first sleep always becomes the shortest.
  std::chrono::milliseconds shortest_ = std::chrono::milliseconds::max();
  int sleeps_ = 0;
  os::TestClock realMs_{1};
};

TEST_F(AnswerTest, StartAppliesSettingsAndOpensTheChosenLine) {
  Set(keys::kComDevice, 3);
  Set(keys::kParlavoActive, 0);
  ASSERT_EQ(Start(), 0);
  // The COM device setting reaches the back-end factory unchanged.
  EXPECT_EQ(comDevices_, std::vector<int>{3});
  EXPECT_EQ(config::CfgRead(keys::kParlavoActive), 1);
  EXPECT_EQ(services_.Priorities(), std::vector<os::PriorityClass>{os::PriorityClass::Normal});
  EXPECT_TRUE(line_->Listening());

  Stop();
  // The recorded 1 then 0 shows that Stop turns listening off before the line is closed.
  EXPECT_EQ(line_->ListenCalls(), (std::vector<int>{1, 0}));
  EXPECT_TRUE(line_->Closed());
}

TEST_F(AnswerTest, PriorityClassFollowsTheSetting) {
  // Setting 9 matches none of the named classes and falls back to Normal.
  const std::pair<int, os::PriorityClass> cases[] = {{1, os::PriorityClass::Idle},
                                                     {3, os::PriorityClass::High},
                                                     {4, os::PriorityClass::RealTime},
                                                     {9, os::PriorityClass::Normal}};
  for (const auto& [setting, priority] : cases) {
    Set(keys::kParlavoPriority, setting);
    // Each start adds one entry to Priorities(), so back() belongs to this case.
    ASSERT_EQ(Start(), 0);
    Stop();
    EXPECT_EQ(services_.Priorities().back(), priority) << setting;
  }
}

TEST_F(AnswerTest, StartFailsWithTheBackEndsText) {
  EXPECT_NE(Start({1, "ISDNAPI: API_REGISTER failed!\nShutting down.", 7}), 0);
  // The back end's failure text reaches SIG_FATAL as one string, newline included.
  EXPECT_EQ(sigs_.Texts(SIG_FATAL), std::vector<std::string>{"ISDNAPI: API_REGISTER failed!\nShutting down."});
}

TEST_F(AnswerTest, StartWithoutBackEndFailsSilently) {
  // A factory that returns no driver makes the start fail without any fatal or error signal.
  EXPECT_NE(AnswerStart(SigFunc(), [](int) { return std::unique_ptr<LineDriver>(); }), 0);
  EXPECT_EQ(sigs_.Count(SIG_FATAL) + sigs_.Count(SIG_ERROR), 0u);
}

TEST_F(AnswerTest, FailedStartLeavesNoGreetingConversionRunning) {
  Set(keys::kFilenameWelcomeWave, "big.wav");
  // The greeting holds 10 s of 16-bit stereo at 44100 Hz: 44100 × 4 × 10 = 1,764,000 bytes.
  dir_.Write("big.wav", Wav(44100, 2, 16, RandomBytes(44100 * 4 * 10, 7)));
  EXPECT_NE(AnswerStart(SigFunc(), [](int) { return std::unique_ptr<LineDriver>(); }), 0);
  EXPECT_EQ(audio::GreetingConversionsRunning(), 0);
  // big.ALW is already written when the failed start returns, and no conversion is left running.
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
  // The new-call count starts at zero, so only the single call offered below can start the beeper.
  AnswerResetNewCalls();
  os::SetClock(clock);
  ASSERT_EQ(Start(), 0);
  line_->OfferCall(Caller("0301234"));
  EndCallAndConvert();
  // More than 20 sleeps together with a beep means both the rescan loop and the beeper loop have
  // run with their raised periods.
  WaitUntil([&] { return clock->Sleeps() > 20 && !services_.Beeps().empty(); });
  Stop();
  // The harness clock is put back before the checks, so a failing check does not leave SleepLog in
  // place.
  os::SetClock(&FastClock());
  // A rescan of -5 becomes 1 s and a burst length of -3 becomes 250 ms, so 250 ms is the least
  // either thread may ask for.
  EXPECT_GE(clock->Shortest(), std::chrono::milliseconds(250));
  // With a delay of 0 the second value is 0, while default settings give 500.
  EXPECT_EQ(services_.Beeps().front(), (std::pair<int, int>{4000, 0}));
}

TEST_F(AnswerTest, BackEndReportsPassThroughAndUnknownEventsWarn) {
  ASSERT_EQ(Start(), 0);
  const int converting = 1;
  line_->Raise(EV_WARNING, "w");
  line_->Raise(EV_ERROR, "e");
  line_->Raise(EV_FATAL, "f");
  // The payload travels as a pointer, so the int needs an address that outlives the call.
  line_->Raise(EV_CONVERTING, &converting);
  line_->Raise(99);
  // Greeting conversions may warn about missing files at the same time.
  EXPECT_THAT(sigs_.Texts(SIG_WARNING), ::testing::IsSupersetOf({"w", "ANSWER: Unknown SigFunc: 99\n"}));
  EXPECT_EQ(sigs_.Texts(SIG_ERROR), std::vector<std::string>{"e"});
  EXPECT_EQ(sigs_.Texts(SIG_FATAL), std::vector<std::string>{"f"});
  line_->Raise(EV_HANG_UP);
  // EV_HANG_UP makes the engine hang up the line exactly once.
  EXPECT_EQ(line_->HangUps(), 1);
}

// Sequences of reports and what the owner is then shown: the status, since
// when (the step that set it), the back end, where and the last error.
TEST(LineStateTest, ReportsInSequence) {
  using S = LineStatus;
  struct Step {
    S status;
    LineReport report;
    // Whether ChangeLineState must report this step as a change.
    bool changed;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    S status;
    int sinceStep;
    std::string backEnd, where, lastError;
    int lastErrorStep;  // -1: none
  };
  const LineReport up{"capi", "controller 1"};
  const LineReport lost{"capi", "lost (0x1108)"};
  // In "repeated loss keeps its time", step 2 repeats the loss and reports no change, while step 3
  // brings a new reason and counts as a change; since stays at step 1 and lastErrorAt moves to
  // step 3.
  const Case cases[] = {
      {"up", {{S::kStarting, {}, true}, {S::kUp, up, true}}, S::kUp, 1, "capi", "controller 1", "", -1},
      {"repeated up keeps its time",
       {{S::kStarting, {}, true}, {S::kUp, up, true}, {S::kUp, up, false}},
       S::kUp, 1, "capi", "controller 1", "", -1},
      {"lost keeps the back end",
       {{S::kStarting, {}, true}, {S::kUp, up, true}, {S::kDown, {"", "gone"}, true}},
       S::kDown, 2, "capi", "controller 1", "gone", 2},
      {"repeated loss keeps its time, a new reason is taken",
       {{S::kUp, up, true}, {S::kDown, lost, true}, {S::kDown, lost, false}, {S::kDown, {"capi", "other"}, true}},
       S::kDown, 1, "capi", "controller 1", "other", 3},
      {"back again keeps the last error",
       {{S::kUp, up, true}, {S::kDown, lost, true}, {S::kUp, up, true}},
       S::kUp, 2, "capi", "controller 1", "lost (0x1108)", 1},
      {"the same loss again after recovery is a new loss",
       {{S::kUp, up, true}, {S::kDown, lost, true}, {S::kUp, up, true}, {S::kDown, lost, true}},
       S::kDown, 3, "capi", "controller 1", "lost (0x1108)", 3},
      {"failed before it was ever up", {{S::kStarting, {}, true}, {S::kDown, {"", "no modem"}, true}},
       S::kDown, 1, "", "", "no modem", 1},
      {"closing forgets everything",
       {{S::kUp, up, true}, {S::kDown, lost, true}, {S::kNone, {}, true}, {S::kNone, {}, false}},
       S::kNone, 2, "", "", "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineState state;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      os::LocalTime now;
      // Each step is stamped with its index as the minute, so the checks below can tell which step
      // set since and lastErrorAt.
      now.minute = static_cast<int>(i);
      EXPECT_EQ(ChangeLineState(state, c.steps[i].status, c.steps[i].report, now), c.steps[i].changed) << "step " << i;
    }
    EXPECT_EQ(state.status, c.status);
    EXPECT_EQ(state.since.minute, c.sinceStep);
    EXPECT_EQ(state.backEnd, c.backEnd);
    EXPECT_EQ(state.where, c.where);
    EXPECT_EQ(state.lastError, c.lastError);
    // Cases marked -1 expect no error, so their lastErrorAt is not checked.
    if (c.lastErrorStep >= 0) {
      EXPECT_EQ(state.lastErrorAt.minute, c.lastErrorStep);
    }
  }
}

// The engine keeps the back end's reports, tells each change once and
// forgets the line at the stop; a back end that cannot open leaves its reason.
TEST_F(AnswerTest, LineStateFollowsTheBackEndsReports) {
  ASSERT_EQ(Start(), 0);
  // Before the back end reports anything, the engine already shows kStarting.
  EXPECT_EQ(AnswerLineState().status, LineStatus::kStarting);
  const LineReport up{"modem", "COM3:"};
  line_->Raise(EV_LINE_UP, &up);
  // The repeated identical report raises no new signal; the count of three checked below depends
  // on this.
  line_->Raise(EV_LINE_UP, &up);
  EXPECT_EQ(AnswerLineState().status, LineStatus::kUp);
  EXPECT_EQ(AnswerLineState().where, "COM3:");
  const LineReport down{"modem", "The modem on COM3: is gone."};
  line_->Raise(EV_LINE_DOWN, &down);
  EXPECT_EQ(AnswerLineState().status, LineStatus::kDown);
  EXPECT_EQ(AnswerLineState().lastError, "The modem on COM3: is gone.");
  EXPECT_EQ(sigs_.Count(SIG_LINE_STATE), 3u);  // starting, up, down
  Stop();
  EXPECT_EQ(AnswerLineState().status, LineStatus::kNone);
  // Stop adds a fourth signal for kNone.
  EXPECT_EQ(sigs_.Count(SIG_LINE_STATE), 4u);

  // A start that fails leaves the line in kDown, with the back end's text as the last error.
  EXPECT_NE(Start({1, "ISDNAPI: API_REGISTER failed!\nShutting down.", 7}), 0);
  EXPECT_EQ(AnswerLineState().status, LineStatus::kDown);
  EXPECT_EQ(AnswerLineState().lastError, "ISDNAPI: API_REGISTER failed!\nShutting down.");
}

TEST_F(AnswerTest, RefreshThreadReloadsTheListUntilStopped) {
  Set(keys::kRescanTime, 60);
  ASSERT_EQ(Start(), 0);
  WaitUntil([&] { return sigs_.Count(SIG_RELOAD) >= 3; });
  Stop();
  const size_t reloads = sigs_.Count(SIG_RELOAD);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  // No reload arrives within 150 ms after Stop, so the refresh thread has ended and does not just
  // sleep between reloads.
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
  // Three calls were offered, and the wait goes on until at least six beeps have sounded, showing
  // that the beeper keeps sounding.
  WaitUntil([&] { return services_.Beeps().size() >= 6; });
  EXPECT_EQ(services_.Beeps().front(), (std::pair<int, int>{4000, 500}));
  // Resetting the count leaves no new call to beep for, so the beeper falls silent.
  AnswerResetNewCalls();
  const size_t afterReset = services_.Beeps().size();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // about 20 beeper periods
  EXPECT_LE(services_.Beeps().size(), afterReset + 1) << "at most the beep that was sounding";
}

}  // namespace
}  // namespace parlavo::test
