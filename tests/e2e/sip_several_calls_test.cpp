// Several calls at once on the SIP line: parlavod registered at kamailio
// takes baresip callers that dial at the same moment, each with a voice of
// its own, and keeps each call apart from the others.
//
// A recording "holds its caller's words" when half a second of it
// correlates with that caller's voice at some offset by at least
// kOwnVoice, and with every other caller's voice by less than kOtherVoice
// (independent noise voices correlate by about 0.07 at the best of 48,000
// offsets).

#include <cmath>
#include <set>

#include "engine/beep_block.h"
#include "tests/e2e/sip_harness.h"

namespace parlavo::e2e {
namespace {

constexpr double kOwnVoice = 0.9;
constexpr double kOtherVoice = 0.2;
constexpr size_t kExcerptBytes = 4000;

// The best normalised correlation of `excerpt` with a stretch of `voice`,
// over every offset; both are line bytes, compared as linear samples.
double BestCorrelation(const std::string& voice, const std::string& excerpt) {
  const auto linear = [](const std::string& bytes) {
    std::vector<double> samples;
    for (char b : bytes) samples.push_back(audio::AlawToLinear(static_cast<uint8_t>(b)));
    return samples;
  };
  const std::vector<double> v = linear(voice);
  const std::vector<double> e = linear(excerpt);
  double eNorm = 0;
  for (double x : e) eNorm += x * x;
  double best = 0;
  for (size_t at = 0; at + e.size() <= v.size(); ++at) {
    double dot = 0, vNorm = 0;
    for (size_t i = 0; i < e.size(); ++i) {
      dot += v[at + i] * e[i];
      vNorm += v[at + i] * v[at + i];
    }
    if (vNorm > 0 && eNorm > 0) best = std::max(best, dot / std::sqrt(vNorm * eNorm));
  }
  return best;
}

struct Caller {
  std::string number;
  std::string voice;
  Baresip* agent = nullptr;
};

class SipSeveralCallsTest : public SipE2eTest {
 protected:
  // Three callers with voices of `seconds`, all dialling at once; false
  // unless all three were answered.
  bool DialAtOnce(std::vector<Caller>& callers, double seconds) {
    uint32_t seed = 31;
    for (Caller& caller : callers) {
      caller.voice = NoiseBytes(seconds, seed++);
      caller.agent = &Agent(caller.number, caller.voice);
    }
    for (Caller& caller : callers) caller.agent->Dial(At("1234567"));
    bool all = true;
    for (Caller& caller : callers) all &= caller.agent->WaitEvent("CALL_ESTABLISHED", 15s).has_value();
    return all;
  }
  static std::vector<Caller> ThreeCallers() { return {{"0891111111", {}, {}}, {"0302222222", {}, {}}, {"0403333333", {}, {}}}; }

  // Each of calls 1 to `callers.size()` is listed once, from a caller of
  // its own, and its recording holds that caller's voice and no other's.
  void ExpectEachCallHoldsItsOwnCaller(const std::vector<Caller>& callers) {
    std::set<std::string> seen;
    for (size_t n = 1; n <= callers.size(); ++n) {
      char stem[16];
      std::snprintf(stem, sizeof stem, "CALL%04zu", n);
      const auto record = Lines(ReadFile(Data(std::string(stem) + ".IDX")));
      ASSERT_EQ(record.size(), 9u) << stem;
      const std::string recorded = ReadFile(Data(std::string(stem) + ".ALW"));
      ASSERT_GE(recorded.size(), kExcerptBytes) << stem;
      const std::string excerpt = recorded.substr(0, kExcerptBytes);
      EXPECT_TRUE(seen.insert(record[8]).second) << stem << ": a second call from " << record[8];
      for (const Caller& caller : callers) {
        const double correlation = BestCorrelation(caller.voice, excerpt);
        if (caller.number == record[8])
          EXPECT_GE(correlation, kOwnVoice) << stem << " and its caller " << caller.number;
        else
          EXPECT_LT(correlation, kOtherVoice) << stem << " and the other caller " << caller.number;
      }
    }
    EXPECT_EQ(seen.size(), callers.size());
  }

  // Whether each of three calls has recorded two excerpts' worth of its caller.
  bool ThreeRecordingsUnderWay() {
    return WaitUntil(
        [&] {
          for (const char* name : {"CALL0001.WAV", "CALL0002.WAV", "CALL0003.WAV"})
            if (!fs::exists(Data(name)) || fs::file_size(Data(name)) < 2 * kExcerptBytes) return false;
          return true;
        },
        15s);
  }
};

// All three are answered and stored under numbers of their own; each caller
// heard the whole welcome text and the beep.
TEST_F(SipSeveralCallsTest, ThreeCallersAtOnceAreEachStoredWithTheirOwnVoice) {
  const std::string welcome = NoiseBytes(2.5, 3);
  WriteData("welcome.wav", WavOfLineBytes(welcome));
  Config({{"sip_max_calls", "3"}});
  StartRegistered();
  std::vector<Caller> callers = ThreeCallers();
  ASSERT_TRUE(DialAtOnce(callers, 6)) << Output("parlavod.err") << proxy_->Log();
  for (Caller& caller : callers) ASSERT_TRUE(caller.agent->WaitEvent("CALL_CLOSED", 20s)) << caller.number;
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(Data("CALL0003.IDX")); }, 15s)) << Output("parlavod.err");
  EXPECT_FALSE(fs::exists(Data("CALL0004.IDX")));
  ExpectEachCallHoldsItsOwnCaller(callers);

  const auto& beep = engine::BeepBlock();
  std::string beeps;
  for (int i = 0; i < 4; ++i) beeps.append(beep.begin(), beep.end());
  for (const Caller& caller : callers)
    EXPECT_NE(std::string::npos, caller.agent->Heard().find(AsTheEngineCodesIt(welcome) + beeps))
        << caller.number << " did not hear the whole welcome text and the beep";
  ASSERT_EQ(0, StopDaemon());
  EXPECT_EQ(Lines(ReadFile(Data("parlavo.log"))).size(), 3u) << "one call log line each";
}

// Beyond sip_max_calls a caller hears busy (486), and a proxy could try another instance.
TEST_F(SipSeveralCallsTest, CallerBeyondTheLimitIsBusy) {
  Config({{"sip_max_calls", "2"}});
  StartRegistered();
  std::vector<Caller> callers = ThreeCallers();
  callers.pop_back();
  ASSERT_TRUE(DialAtOnce(callers, 8)) << Output("parlavod.err");
  Baresip& third = Agent("0403333333", NoiseBytes(2, 40));
  third.Dial(At("1234567"));
  const auto refused = third.WaitEvent("CALL_CLOSED", 10s);
  ASSERT_TRUE(refused);
  EXPECT_NE(std::string::npos, refused->find("486")) << *refused;
}

// Stopped (SIGTERM) or killed (SIGKILL) while three calls record: every
// call is listed, at the stop or at the next start, each with its own
// caller and voice.
TEST_F(SipSeveralCallsTest, StopOrKillWithThreeCallsInProgressKeepsAllThree) {
  WriteData("welcome.wav", WavOfLineBytes(NoiseBytes(0.5, 3)));
  Config({{"sip_max_calls", "3"}});
  StartRegistered();
  std::vector<Caller> callers = ThreeCallers();
  ASSERT_TRUE(DialAtOnce(callers, 30)) << Output("parlavod.err");
  ASSERT_TRUE(ThreeRecordingsUnderWay()) << Output("parlavod.err");
  ASSERT_EQ(0, StopDaemon());
  ExpectEachCallHoldsItsOwnCaller(callers);
  for (const char* stem : {"CALL0001", "CALL0002", "CALL0003"})
    for (const char* extension : {".IDX", ".ALW", ".WAV"}) fs::remove(Data(std::string(stem) + extension));
  fs::remove(Data("parlavo.log"));

  StartRegistered();
  for (Caller& caller : callers) caller.agent->HangUp();
  callers = ThreeCallers();
  ASSERT_TRUE(DialAtOnce(callers, 30)) << Output("parlavod.err");
  ASSERT_TRUE(ThreeRecordingsUnderWay()) << Output("parlavod.err");
  daemon_.Kill(SIGKILL);
  daemon_.WaitExit(5s);
  ASSERT_FALSE(fs::exists(Data("CALL0001.IDX")));

  const size_t starts = Count(Output("parlavod.out"), "parlavod: answering");
  StartDaemon();
  ASSERT_TRUE(WaitUntil([&] { return Count(Output("parlavod.out"), "parlavod: answering") > starts; }, 15s))
      << "the interrupted calls are listed before the line opens\n" << Output("parlavod.err");
  ExpectEachCallHoldsItsOwnCaller(callers);
}

// One caller uses remote control while two others record: the playback
// holds only the message stored before, and deleting it with '*' leaves the
// two recordings in progress intact; they are stored when their calls end.
TEST_F(SipSeveralCallsTest, RemoteControlWhileOthersRecordTouchesOnlyStoredMessages) {
  const std::string stored = NoiseBytes(1, 50);
  WriteData("CALL0001.ALW", stored);
  WriteData("CALL0001.WAV", WavOfLineBytes(stored));
  WriteData("CALL0001.IDX", "Earlier\n01.01.2020\n10:00:00\n1\n1234567\nCALL0001.WAV\n0\n0\n0301111\n");
  WriteData("PARLAVO.ACT", "4321|REMOTECONTROL| | | |1\n");
  WriteData("welcome.wav", WavOfLineBytes(NoiseBytes(0.5, 3)));
  StartRegistered();
  std::vector<Caller> callers = ThreeCallers();
  callers.pop_back();
  ASSERT_TRUE(DialAtOnce(callers, 12)) << Output("parlavod.err");
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(Data("CALL0003.WAV")); }, 10s));

  Baresip& owner = Agent("0309999999", std::string(8000 * 20, '\xab'));
  owner.Dial(At("1234567"));
  ASSERT_TRUE(owner.WaitEvent("CALL_ESTABLISHED", 10s)) << Output("parlavod.err");
  std::this_thread::sleep_for(300ms);
  owner.SendDigits("4321");
  ASSERT_TRUE(WaitUntil([&] { return owner.Heard().find(stored.substr(2000, 800)) != std::string::npos; }, 15s))
      << "the stored message is played";
  owner.SendDigits("*");
  std::this_thread::sleep_for(500ms);
  owner.HangUp();
  ASSERT_TRUE(owner.WaitEvent("CALL_CLOSED", 5s));
  ASSERT_TRUE(WaitUntil([&] { return !fs::exists(Data("CALL0001.IDX")); }, 10s)) << "the heard message is deleted";
  for (const Caller& caller : callers)
    EXPECT_EQ(std::string::npos, owner.Heard().find(caller.voice.substr(8000, 800)))
        << "a recording in progress was played";

  for (const Caller& caller : callers) ASSERT_TRUE(caller.agent->WaitEvent("CALL_CLOSED", 20s)) << caller.number;
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(Data("CALL0002.IDX")) && fs::exists(Data("CALL0003.IDX")); }, 15s))
      << Output("parlavod.err");
  for (const char* stem : {"CALL0002", "CALL0003"}) {
    const auto record = Lines(ReadFile(Data(std::string(stem) + ".IDX")));
    ASSERT_EQ(record.size(), 9u) << stem;
    const auto& voice = record[8] == callers[0].number ? callers[0].voice : callers[1].voice;
    EXPECT_TRUE(IsStretchOf(voice, ReadFile(Data(std::string(stem) + ".ALW")))) << stem << " is not intact";
  }
  EXPECT_FALSE(fs::exists(Data("CALL0004.IDX"))) << "the remote-control call leaves no record";
}

}  // namespace
}  // namespace parlavo::e2e
