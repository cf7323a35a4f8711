// Remote control: keys, codes of the action list and the actions.

#include <filesystem>
#include <sstream>

#include "engine/beep_block.h"
#include "engine/call_store.h"
#include "engine/code_guard.h"
#include "tests/engine/engine_harness.h"
#include "tests/support/signal_kit.h"

namespace parlavo::test {
namespace {
using namespace engine;
namespace keys = config::keys;

class RemoteControlTest : public EngineTest {
 protected:
  void SetUp() override {
    dir_.Write("WELCOME.ALW", std::string(20 * 1024, 'w'));
    ASSERT_EQ(Start(), 0);
  }
  static void Keys(const std::string& keys) {
    for (char key : keys) AnswerSigFunc(EV_DTMF_KEY, &key);
  }
  // Answers a call and stops after the first blocks of the welcome text.
  void CallInWelcome() {
    line_->OfferCall(Caller("0301234"));
    line_->Connect();
  }
  void StoreCall(int number, const std::string& audio, int length) {
    dir_.Write(CallFileName(number, ".ALW"), audio);
    dir_.Write(CallFileName(number, ".WAV"), "RIFF" + audio);
    dir_.Write(CallFileName(number, ".IDX"), "X\n01.01.2020\n10:00:00\n" + std::to_string(length) + "\nP\n" +
                                                 CallFileName(number, ".WAV") + "\n0\n0\n1\n");
  }
};

std::vector<std::string> LogLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Beep() { return std::string(BeepBlock().begin(), BeepBlock().end()); }

// Equal audio, or where the first difference lies (without printing the bytes).
testing::AssertionResult SameAudio(const std::vector<uint8_t>& sent, const std::string& expected) {
  const std::string got(sent.begin(), sent.end());
  if (got == expected) return testing::AssertionSuccess();
  const auto diff = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
  return testing::AssertionFailure() << "sent " << got.size() << " bytes, expected " << expected.size()
                                     << "; first difference at byte " << (diff.first - got.begin());
}

TEST_F(RemoteControlTest, RemoteControlPlaysAllMessagesAndDiscardsTheCall) {
  StoreCall(1, std::string(3000, 'a'), 0);
  StoreCall(2, std::string(5000, 'b'), 1);
  dir_.Write(config::kActionList, "1234|REMOTECONTROL| | | |1\n");
  CallInWelcome();
  line_->ClearSent();
  line_->DeliverAudio(DtmfAlaw("1234"));  // through the detector, during the welcome text
  line_->PumpTx();

  std::string expected = Beep() + std::string(3000, 'a') + Beep() + std::string(5000, 'b');
  for (int i = 0; i < 5; ++i) expected += std::string(1024, '\0') + Beep();
  EXPECT_TRUE(SameAudio(line_->Sent(), expected));
  EXPECT_EQ(dir_.Read("ALL_CALL.ALW"), expected);
  for (int n : {1, 2}) {
    CallRecord record;
    ASSERT_EQ(ReadCallRecord(record, CallFileName(n, ".IDX")), 1);
    EXPECT_EQ(record.heard, 1);
  }

  Keys("*");
  EndCallAndConvert();
  EXPECT_FALSE(std::filesystem::exists("CALL0003.WAV"));
  EXPECT_FALSE(std::filesystem::exists("CALL0003.IDX"));
  EXPECT_FALSE(std::filesystem::exists("CALL0002.IDX")) << "the message was deleted as asked with *";
  EXPECT_FALSE(std::filesystem::exists("CALL0002.ALW"));
  EXPECT_TRUE(std::filesystem::exists("CALL0001.IDX")) << "a call without message stays";
  EXPECT_EQ(sigs_.Count(SIG_CALL_DISCARDED), 1u);
  EXPECT_EQ(sigs_.Count(SIG_CALL_DONE), 0u);
}

// A code sent quietly (-25 dBm0 per tone, as from a long line): the original
// detector misses it, the standard one finds it; the setting is read for
// every call, and without one the standard detector listens.
TEST_F(RemoteControlTest, DtmfDetectorSettingChoosesTheDetectorForEachCall) {
  dir_.Write(config::kActionList, "1234|/usr/bin/prog|--quiet| | |1\n");
  // The code, then a window's worth of quiet as on a real line, so its last key is analysed.
  auto quietCode = DtmfAlaw("1234", 60, 60, DbmToAmplitude(-25));
  const auto quiet = ToAlawLine(Silence(256));
  quietCode.insert(quietCode.end(), quiet.begin(), quiet.end());
  for (int detector : {0, 1, 2, 1}) {
    if (detector) Set(keys::kDtmfDetector, detector);  // 0: the file has no setting
    const size_t before = services_.Programs().size();
    CallInWelcome();
    line_->DeliverAudio(quietCode);
    EXPECT_EQ(services_.Programs().size() - before, detector == 1 ? 0u : 1u) << "dtmf_detector=" << detector;
    EndCallAndConvert();
  }
}

// The line takes seven blocks at a time; whatever is still in flight when
// the code arrives, the caller hears the whole playback file.
TEST_F(RemoteControlTest, RemotePlaybackStartedAtAnyMomentLosesNothing) {
  StoreCall(1, std::string(9000, 'a'), 1);
  dir_.Write(config::kActionList, "1234|REMOTECONTROL| | | |1\n");
  std::string playback = Beep() + std::string(9000, 'a');
  for (int i = 0; i < 5; ++i) playback += std::string(1024, '\0') + Beep();
  const struct {
    const char* moment;
    size_t txEventsBefore;  // EV_TX_READY raised before the code arrives
  } moments[] = {
      {"welcome, seven blocks in flight", 0},    // no transmit buffer free
      {"welcome, three acknowledged", 3},        // refilled at once: none free
      {"beep", 15},                              // none free
      {"recording, beep blocks in flight", 18},  // one free
      {"recording, line idle", SIZE_MAX},        // all seven free
  };
  for (const auto& m : moments) {
    SCOPED_TRACE(m.moment);
    CallInWelcome();
    line_->PumpTx(m.txEventsBefore);
    line_->ClearSent();
    const size_t droppedBefore = line_->DroppedBlocks();
    line_->DeliverAudio(DtmfAlaw("1234"));
    line_->PumpTx();
    EXPECT_TRUE(SameAudio(line_->Sent(), playback));
    EXPECT_EQ(line_->DroppedBlocks(), droppedBefore);
    EndCallAndConvert();
  }
}

TEST_F(RemoteControlTest, HashSkipsTheWelcomeAndEmptiesTheCode) {
  dir_.Write(config::kActionList, "1234|/usr/bin/prog|--one \"two words\"| | |1\n");
  CallInWelcome();
  Keys("12#");
  line_->PumpTx();
  EXPECT_EQ(line_->RecordTimerStarts(), 1) << "the welcome text stopped, beep done";
  Keys("1234");
  const auto programs = services_.Programs();
  ASSERT_EQ(programs.size(), 1u);
  EXPECT_EQ(programs[0].program, "/usr/bin/prog");
  EXPECT_EQ(programs[0].arguments, (std::vector<std::string>{"--one", "two words"}));
  EndCallAndConvert();
  EXPECT_TRUE(ListCallFiles(".WAV").empty()) << "a call with an action is not stored";
}

TEST_F(RemoteControlTest, DisabledOrUnknownCodesKeepGrowing) {
  dir_.Write(config::kActionList, "1234|QUIT| | | |0\n12345|DEACTIVATE| | | |1\n");
  CallInWelcome();
  Keys("1234");
  EXPECT_EQ(line_->HangUps(), 0);
  Keys("5");
  EXPECT_EQ(sigs_.Count(SIG_DEACTIVATED), 1u);
  EXPECT_EQ(config::CfgRead(keys::kParlavoActive), 0);
  EXPECT_EQ(line_->HangUps(), 0) << "DEACTIVATE does not end the call";
}

TEST_F(RemoteControlTest, CodeStopsGrowingAt223Keys) {
  struct Case {
    std::string entry;
    bool reached;
  };
  const Case cases[] = {{std::string(222, '1') + "2", true}, {std::string(223, '1') + "2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.size());
    dir_.Write(config::kActionList, c.entry + "|/bin/true| | | |1\n");
    const size_t before = services_.Programs().size();
    CallInWelcome();
    Keys(c.entry);
    EXPECT_EQ(services_.Programs().size() - before, c.reached ? 1u : 0u);
    EndCallAndConvert();
  }
}

TEST_F(RemoteControlTest, SetCallbackStoresTheFollowingDigits) {
  dir_.Write(config::kActionList, "4711|SETCALLBACK| | | |1\n");
  CallInWelcome();
  Keys("4711089A55");
  EXPECT_EQ(config::CfgRead(keys::kCallBackNumber), "08955");
  EXPECT_TRUE(AnswerCallbackSuppressed());
  Keys("#12");
  EXPECT_EQ(config::CfgRead(keys::kCallBackNumber), "12");
  EndCallAndConvert();
  EXPECT_EQ(sigs_.Count(SIG_CALL_DISCARDED), 1u);
}

TEST_F(RemoteControlTest, QuitAndRebootActOnlyAfterTheLineIsFree) {
  dir_.Write(config::kActionList, "1111|QUIT| | | |1\n2222|REBOOT| | | |1\n");
  CallInWelcome();
  Keys("1111");
  EXPECT_EQ(line_->HangUps(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // many polls at the test clock's pace
  EXPECT_EQ(sigs_.Count(SIG_QUIT), 0u);
  EndCallAndConvert();
  WaitUntil([&] { return sigs_.Count(SIG_QUIT) == 1; });

  CallInWelcome();
  Keys("2222");
  EXPECT_EQ(line_->HangUps(), 2);
  EndCallAndConvert();
  WaitUntil([&] { return services_.Restarts() == 1; });
}

// A code attempt fails when '#' ends it or when it grows past every enabled
// code; the third failure ends the call like a hang-up, so the message stays.
TEST_F(RemoteControlTest, ThirdWrongCodeEndsTheCallAndKeepsTheMessage) {
  dir_.Write(config::kActionList, "1234|/usr/bin/prog| | | |1\n5678|QUIT| | | |0\n");
  CallInWelcome();
  line_->PumpTx();
  line_->DeliverAudio(std::vector<uint8_t>(16384, 0x55));
  Keys("12#");  // ended by '#'
  Keys("5");    // begins no enabled code (5678 is switched off)
  EXPECT_EQ(line_->HangUps(), 0);
  Keys("1235");
  EXPECT_EQ(line_->HangUps(), 1);
  EXPECT_TRUE(services_.Programs().empty());
  EndCallAndConvert();
  EXPECT_EQ(sigs_.Count(SIG_CALL_DONE), 1u);
  EXPECT_EQ(sigs_.Count(SIG_CALL_DISCARDED), 0u);
  CallRecord record;
  ASSERT_EQ(ReadCallRecord(record, "CALL0001.IDX"), 1);
  EXPECT_EQ(record.length, 2);
  const auto lines = LogLines(dir_.Read(kFailedCodeLog));
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) EXPECT_TRUE(line.ends_with(", failed, 0301234")) << line;
}

TEST_F(RemoteControlTest, CallerNumberCannotForgeLinesOfTheFailedCodeLog) {
  dir_.Write(config::kActionList, "1234|/usr/bin/prog| | | |1\n");
  line_->OfferCall(Caller("0301234\n01/01/2030 00:00:00, off, x"));
  line_->Connect();
  Keys("9");
  EndCallAndConvert();
  EXPECT_EQ(LogLines(dir_.Read(kFailedCodeLog)).size(), 1u) << dir_.Read(kFailedCodeLog);
}

TEST_F(RemoteControlTest, RightCodeAfterWrongOnesWorksAndCallbackDigitsAreNoAttempts) {
  dir_.Write(config::kActionList, "1234|/usr/bin/prog| | | |1\n4711|SETCALLBACK| | | |1\n");
  CallInWelcome();
  Keys("9");
  Keys("1234");
  EXPECT_EQ(services_.Programs().size(), 1u);
  Keys("8#");
  Keys("4711");
  Keys("0899#08912");
  EXPECT_EQ(config::CfgRead(keys::kCallBackNumber), "08912");
  EXPECT_EQ(line_->HangUps(), 0);
  EXPECT_EQ(LogLines(dir_.Read(kFailedCodeLog)).size(), 2u);
  EndCallAndConvert();

  dir_.Write(config::kActionList, "");  // nothing to guess: keys are no attempts
  CallInWelcome();
  Keys("9#9#9#");
  EXPECT_EQ(line_->HangUps(), 0);
  EndCallAndConvert();
}

// Failures older than 24 hours (by the clock service) no longer count; the
// tenth within 24 hours switches remote control off for everyone, with one
// warning, until the owner switches it on again.
TEST_F(RemoteControlTest, TenthWrongCodeWithin24HoursSwitchesRemoteControlOff) {
  static auto* clock = new os::TestClock(1000);  // threads of other tests may still sleep on it
  os::SetClock(clock);
  dir_.Write(config::kActionList, "1234|/usr/bin/prog| | | |1\n");
  const auto callWithWrongCodes = [&](const os::LocalTime& when, int wrong) {
    clock->SetLocalTime(when);
    CallInWelcome();
    Keys(std::string(wrong, '9'));
    EndCallAndConvert();
  };
  const auto switchedOffWarnings = [&] {
    size_t n = 0;
    for (const std::string& text : sigs_.Texts(SIG_WARNING)) n += text.find("Remote control") != std::string::npos;
    return n;
  };
  callWithWrongCodes({2026, 2, 28, 6, 23, 0, 0}, 3);
  for (int i = 0; i < 3; ++i) callWithWrongCodes({2026, 3, 1, 7, 23, 30, 0}, 3);  // 24.5 hours later
  EXPECT_EQ(config::CfgRead(keys::kParlavoRemoteControl), 1) << "the first three are older than 24 hours";
  EXPECT_EQ(switchedOffWarnings(), 0u);

  clock->SetLocalTime({2026, 3, 2, 1, 7, 0, 0});
  CallInWelcome();
  Keys("9");
  EXPECT_EQ(config::CfgRead(keys::kParlavoRemoteControl), 0);
  EXPECT_EQ(switchedOffWarnings(), 1u);
  Keys("1234999");
  EXPECT_TRUE(services_.Programs().empty()) << "no code is taken, not even the right one";
  EXPECT_EQ(switchedOffWarnings(), 1u);
  EndCallAndConvert();
  EXPECT_TRUE(LogLines(dir_.Read(kFailedCodeLog)).back().ends_with(", off, 0301234"));

  config::CfgWrite(keys::kParlavoRemoteControl, 1);  // the owner
  CallInWelcome();
  Keys("91234");
  EXPECT_EQ(services_.Programs().size(), 1u);
  EXPECT_EQ(config::CfgRead(keys::kParlavoRemoteControl), 1) << "counting starts again at the switch-off";
  EndCallAndConvert();
  os::SetClock(&FastClock());
}

}  // namespace
}  // namespace parlavo::test
