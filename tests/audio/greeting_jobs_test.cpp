#include "audio/greeting_jobs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>

#include "config/config_store.h"
#include "config/list_files.h"
#include "platform/clock.h"
#include "tests/audio/greeting_fixture.h"
#include "tests/support/temp_dir.h"

namespace parlavo::audio {
namespace {

namespace fs = std::filesystem;

// Collects what a reporter receives, from any thread.
class Recorder {
 public:
  GreetingReporter Reporter() {
    return {[this](const std::string& text) { Add("warning: " + text); },
            [this](int running) { Add("converting " + std::to_string(running)); },
            [this](const std::string& text) { Add("error: " + text); }};
  }
  void Add(const std::string& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
    changed_.notify_all();
  }
  // Waits (at most a minute, against a hang) until `count` reports of 0 came.
  std::vector<std::string> WaitForJobs(int count) {
    std::unique_lock lock(mutex_);
    EXPECT_TRUE(changed_.wait_for(lock, std::chrono::minutes(1),
                                  [&] { return std::count(events_.begin(), events_.end(), "converting 0") == count; }));
    return events_;
  }
  std::vector<std::string> Events() {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

void WaitUntilNoJobRuns() {
  while (GreetingConversionsRunning() != 0) std::this_thread::yield();
}

class GreetingTest : public ::testing::Test {
 protected:
  GreetingTest() { os::SetClock(&clock_); }
  ~GreetingTest() override { os::SetClock(nullptr); }

  // A 16-bit mono file of `frames` frames of noise at `rate`; returns its frame values.
  std::vector<int16_t> WriteNoise(const std::string& name, uint32_t rate, size_t frames, int channels = 1,
                                  int bits = 16) {
    const std::string bytes = test::RandomBytes(frames * channels * bits / 8, rate + frames);
    dir_.Write(name, test::Wav(rate, channels, bits, bytes));
    return test::ReferenceFrames(bytes, channels, bits);
  }
  std::vector<std::string> Convert(const std::string& path) {
    Recorder recorder;
    ConvertWavToAlw(path, recorder.Reporter());
    return recorder.Events();
  }

  test::TempWorkDir dir_;
  os::TestClock clock_{1000};
};

TEST(AlwTargetName, IsTheBaseNameWithAlwInTheWorkingDirectory) {
  struct Case {
    std::string path, target;
  };
  for (const Case& c : {Case{"C:\\SOUNDS\\WELCOME.WAV", "WELCOME.ALW"},
                        {"/home/anna/sounds/hello.wav", "hello.ALW"},
                        {"sounds\\mixed/Ring.Wav", "Ring.ALW"},
                        {"a.wav.wav", "a.ALW.wav"},
                        {"plain.wave", "plain.ALWe"},
                        {"/data.wav/readme.txt", ""},
                        {"noextension", ""},
                        {"dir/", ""}}) {
    EXPECT_EQ(AlwTargetName(c.path), c.target) << c.path;
  }
}

TEST_F(GreetingTest, IgnoresStarredNamesAndNamesWithoutWav) {
  WriteNoise("greeting.raw", 8000, 10);
  WriteNoise("*star.wav", 8000, 10);
  EXPECT_TRUE(Convert("*star.wav").empty());
  EXPECT_TRUE(Convert("greeting.raw").empty());
  EXPECT_FALSE(fs::exists("star.ALW") || fs::exists("*star.ALW") || fs::exists("greeting.ALW"));
}

TEST_F(GreetingTest, MissingSourceIsReportedAndNothingWritten) {
  EXPECT_EQ(Convert("sounds/gone.wav"), std::vector<std::string>{"warning: sounds/gone.wav not found!"});
  EXPECT_FALSE(fs::exists("gone.ALW"));
}

TEST_F(GreetingTest, HeaderProblemsAreReportedAndLeaveAnEmptyTarget) {
  const std::string good = test::Wav(11025, 1, 16, test::Pcm16({1, 2, 3}));
  auto with = [&](size_t offset, const std::string& bytes) {
    return std::string(good).replace(offset, bytes.size(), bytes);
  };
  struct Case {
    std::string content, message;
  };
  const Case cases[] = {
      {"not a wave at all", "Not a WAVE-file: g.wav!"},
      {with(4, std::string(4, '\0')), "WAVE-file is empty: g.wav!"},
      {with(12, "data"), "Not a WAVE-file: g.wav!"},
      {with(22, std::string("\x04\0", 2)), "Error num channels: g.wav!"},
      {with(24, std::string(4, '\0')), "Sample rate not supported (1000 to 192000 Hz): g.wav!"},
      {with(24, std::string("\x01\x00\x04\x00", 4)), "Sample rate not supported (1000 to 192000 Hz): g.wav!"},
  };
  for (const Case& c : cases) {
    fs::remove("g.ALW");
    dir_.Write("g.wav", c.content);
    EXPECT_EQ(Convert("g.wav"), std::vector<std::string>{"error: " + c.message});
    EXPECT_TRUE(fs::exists("g.ALW"));
    EXPECT_EQ(dir_.Read("g.ALW"), "");
  }
}

TEST_F(GreetingTest, ConvertsOnlyWhenTheSourceIsNewer) {
  WriteNoise("g.wav", 8000, 100);
  const auto sourceTime = fs::last_write_time("g.wav");
  struct Case {
    std::chrono::nanoseconds targetAge;  // how much older than the source
    bool converted;
  };
  for (const Case c : {Case{std::chrono::nanoseconds(0), false},
                       {std::chrono::nanoseconds(-1), false},
                       {std::chrono::nanoseconds(1), true},
                       {std::chrono::hours(1), true}}) {
    dir_.Write("g.ALW", "old");
    fs::last_write_time("g.ALW", sourceTime - c.targetAge);
    EXPECT_EQ(ConvertWavToAlw("g.wav", {}), int(c.converted));
    EXPECT_EQ(dir_.Read("g.ALW").size(), c.converted ? 100u : 3u) << c.targetAge.count();
  }
}

// One file per rate class and sample format, each held against the
// reference conversion of its frame values.
TEST_F(GreetingTest, ConvertsEveryRateClassBitForBit) {
  struct Case {
    uint32_t rate;
    int channels, bits;
  };
  for (const Case c : {Case{8000, 1, 16},
                       {7984, 2, 8},
                       {8016, 2, 16},
                       {6000, 1, 8},
                       {11025, 2, 16},
                       {22050, 1, 16},
                       {44100, 2, 16},
                       {48000, 1, 16},
                       {96000, 2, 8}}) {
    const std::string source = "in " + std::to_string(c.rate) + ".wav";
    const auto values = WriteNoise(source, c.rate, c.rate / 4 + 3, c.channels, c.bits);
    ASSERT_EQ(ConvertWavToAlw(source, {}), 1);
    const std::string target = dir_.Read(AlwTargetName(source));
    const std::string expected = test::ReferenceLineBytes(values, c.rate);
    EXPECT_EQ(target.size(), expected.size()) << c.rate;
    EXPECT_TRUE(target == expected) << c.rate << " Hz, " << c.channels << " channels, " << c.bits << " bits";
  }
}

// A write that fails half-way (the file size limit stands in for a full
// disk) keeps the old target, which is older than the source, and leaves no
// temporary file.
TEST_F(GreetingTest, AFailedWriteKeepsTheOldTarget) {
  WriteNoise("g.wav", 22050, 30000);
  dir_.Write("g.ALW", "old");
  fs::last_write_time("g.ALW", fs::last_write_time("g.wav") - std::chrono::hours(1));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto savedSignal = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int written = ConvertWavToAlw("g.wav", {});
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, savedSignal);

  EXPECT_EQ(written, 0);
  EXPECT_EQ(dir_.Read("g.ALW"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
  EXPECT_EQ(ConvertWavToAlw("g.wav", {}), 1);  // out of date, so the next job tries again
}

// A child converts the greeting over and over, its target made older than
// the source before each round, and is killed at a random moment. The target
// left behind must be the whole conversion, whether it passes as up to date
// or not.
TEST_F(GreetingTest, AConversionKilledAtAnyMomentNeverLeavesATruncatedTarget) {
  WriteNoise("g.wav", 44100, 44100 * 5);
  ASSERT_EQ(ConvertWavToAlw("g.wav", {}), 1);
  const std::string whole = dir_.Read("g.ALW");
  const auto sourceTime = fs::last_write_time("g.wav");

  std::mt19937 random(4711);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (std::error_code ignored;;) {
        fs::last_write_time("g.ALW", sourceTime - std::chrono::hours(1), ignored);
        ConvertWavToAlw("g.wav", {});
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const bool upToDate = fs::last_write_time("g.ALW") >= sourceTime;
    const std::string target = dir_.Read("g.ALW");
    ASSERT_EQ(target.size(), whole.size()) << "round " << round << (upToDate ? ", up to date" : ", out of date");
    ASSERT_TRUE(target == whole) << "round " << round;
  }
}

// Opens once; waiting on it ends when it has opened (or after a minute, against a hang).
class Gate {
 public:
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    EXPECT_TRUE(opened_.wait_for(lock, std::chrono::minutes(1), [&] { return open_; }));
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

// A clock whose sleeps open a gate: it tells when a job waits for its turn.
class GateClock final : public os::Clock {
 public:
  explicit GateClock(Gate& gate) : gate_(gate) {}
  os::LocalTime LocalNow() override { return {}; }
  bool SleepFor(std::chrono::milliseconds, std::stop_token) override {
    gate_.Open();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  }

 private:
  Gate& gate_;
};

TEST_F(GreetingTest, TwoJobsStartedTogetherRunOneAfterTheOther) {
  WriteNoise("a.wav", 8000, 10);
  WriteNoise("b.wav", 8000, 20);
  Gate secondJobArrived;
  GateClock clock(secondJobArrived);
  os::SetClock(&clock);
  std::atomic<bool> first{true};
  Recorder recorder;
  GreetingReporter reporter;
  // The first job holds on until the second one waits for its turn, or runs.
  reporter.converting = [&](int running) {
    recorder.Add("converting " + std::to_string(running) + (GreetingConversionsRunning() ? ", busy" : ", idle"));
    if (running && first.exchange(false)) {
      secondJobArrived.Wait();
    } else if (running) {
      secondJobArrived.Open();
    }
  };
  StartConvertGreeting("a.wav", reporter);
  std::string path = "b.wav";
  StartConvertGreeting(path, reporter);
  path = "changed.wav";

  while (recorder.Events().size() < 4) std::this_thread::yield();
  WaitUntilNoJobRuns();
  // The counter is back at 0 only after the job's last report.
  EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"converting 1, busy", "converting 0, busy",
                                                         "converting 1, busy", "converting 0, busy"}));
  EXPECT_EQ(dir_.Read("a.ALW").size(), 10u);
  EXPECT_EQ(dir_.Read("b.ALW").size(), 20u);
}

// Whoever waits for 0 (the engine's stop, the line before it answers) must
// also wait for a job that has been started but still waits for its turn.
TEST_F(GreetingTest, AJobWaitingForItsTurnCounts) {
  WriteNoise("a.wav", 8000, 10);
  WriteNoise("b.wav", 8000, 20);
  Gate firstRuns, release;
  GreetingReporter holding;
  holding.converting = [&](int running) {
    if (!running) return;
    firstRuns.Open();
    release.Wait();
  };
  StartConvertGreeting("a.wav", holding);
  firstRuns.Wait();
  Recorder recorder;
  StartConvertGreeting("b.wav", recorder.Reporter());
  EXPECT_EQ(GreetingConversionsRunning(), 2);
  release.Open();
  recorder.WaitForJobs(1);
  WaitUntilNoJobRuns();
  EXPECT_EQ(dir_.Read("b.ALW").size(), 20u);
}

TEST_F(GreetingTest, AllGreetingsComeFromTheListsAndTheSettings) {
  clock_.SetLocalTime({2026, 12, 15, 2, 12, 0, 0, 0});  // a Tuesday, noon
  WriteNoise("anna.wav", 8000, 11);
  WriteNoise("ring.wav", 8000, 12);
  WriteNoise("night.wav", 8000, 13);
  WriteNoise("skipped.wav", 8000, 14);
  dir_.Write(config::kCallerList,
             "#1|comment|skipped.wav|0|*|*|1|*|*\n"
             "111|Anna|anna.wav|0|*|*|1|ring.wav|*\r\n"
             "222|Bob|*|0|*|*|1|*|*\n"
             "333|Short|skipped.wav\n"
             "444|Timed|day.wav~MO-SU,00:00-23:59,night.wav|0|*|*|1|*|*\n");
  dir_.Write(config::kPortList, "555|Port|port.wav|0|*|*|1|*|*\n");
  config::CfgWrite(config::keys::kFilenameWelcomeWave, "hello.wav");

  Recorder recorder;
  StartConvertAllGreetings(recorder.Reporter());
  const auto events = recorder.WaitForJobs(1);
  WaitUntilNoJobRuns();
  EXPECT_EQ(events,
            (std::vector<std::string>{"converting 1", "warning: port.wav not found!", "warning: hello.wav not found!",
                                      "warning: ringing.wav not found!", "converting 0"}));
  EXPECT_EQ(dir_.Read("anna.ALW").size(), 11u);
  EXPECT_EQ(dir_.Read("night.ALW").size(), 13u);
  EXPECT_FALSE(fs::exists("ring.ALW") || fs::exists("skipped.ALW"));  // ringing sounds of the lists stay WAV
}

// A missing ringing sound is warned about only when it is to be played.
TEST_F(GreetingTest, MissingRingingSoundIsWarnedAboutOnlyWhenItIsPlayed) {
  WriteNoise("welcome.wav", 8000, 10);
  for (const auto& [play, warned] : {std::pair{1, true}, std::pair{0, false}}) {
    SCOPED_TRACE(play);
    config::CfgWrite(config::keys::kWavePlayRingring, play);
    Recorder recorder;
    StartConvertAllGreetings(recorder.Reporter());
    const auto events = recorder.WaitForJobs(1);
    WaitUntilNoJobRuns();
    EXPECT_EQ(warned, std::count(events.begin(), events.end(), "warning: ringing.wav not found!") == 1)
        << ::testing::PrintToString(events);
  }
}

}  // namespace
}  // namespace parlavo::audio
