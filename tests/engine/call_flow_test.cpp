// Call handling: welcome text, beep, recording, silence, the end of a call.

#include <random>

#include "audio/dtmf.h"
#include "audio/g711.h"
#include "engine/beep_block.h"
#include "engine/silence.h"
#include "tests/engine/engine_harness.h"
#include "tests/support/signal_kit.h"

namespace parlavo::test {
namespace {
using namespace engine;
namespace keys = config::keys;

// Draws n bytes from a Mersenne Twister seeded with `seed`, so a seed always gives the same bytes
// and a stored recording can be compared byte for byte with what was delivered; the different
// seeds used for two calls keep their recordings apart.
std::vector<uint8_t> Noise(size_t n, uint32_t seed = 7) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(n);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

// The A-law byte for a linear sample of 0, bit-reversed by audio::ReverseBits and repeated n
// times: the form of line silence these tests feed in.
std::vector<uint8_t> LineSilence(size_t n) {
  return std::vector<uint8_t>(n, audio::ReverseBits(audio::LinearToAlaw(0)));
}

// Lets byte buffers be compared directly with the strings that dir_.Read returns.
std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The expected beep after a welcome text is n BeepBlock() copies back to back; the call tests
// expect four.
std::string BeepBlocks(int n) {
  std::string beeps;
  for (int i = 0; i < n; ++i) beeps.append(BeepBlock().begin(), BeepBlock().end());
  return beeps;
}

using CallFlowTest = EngineTest;

TEST_F(CallFlowTest, CallPlaysWelcomeAndBeepThenRecordsAndStoresTheMessage) {
  const std::string welcome = Bytes(Noise(2500, 1));
  dir_.Write("WELCOME.ALW", welcome);
  ASSERT_EQ(Start(), 0);
  line_->OfferCall({"0301234", "0301234", "5550", 0});
  line_->Connect();
  // Sends everything queued for transmission, so Sent() holds the whole welcome plus the beeps
  // before any audio arrives.
  line_->PumpTx();
  EXPECT_EQ(Bytes(line_->Sent()), welcome + BeepBlocks(4));
  EXPECT_EQ(line_->RecordTimerStarts(), 1);
  EXPECT_EQ(line_->AudioResets(), 1);

  // 24576 is 3 × 8192 bytes, three seconds at the 8192 bytes per second the silence test uses; the
  // extra 100 bytes do not make a fourth, so the call result, the last message length and the
  // record length are all 3.
  const std::vector<uint8_t> message = Noise(24576 + 100);
  line_->DeliverAudio(message);
  EndCallAndConvert();

  EXPECT_EQ(dir_.Read("CALL0001.ALW"), Bytes(message));
  EXPECT_EQ(dir_.Read("CALL0001.WAV").substr(0, 4), "RIFF");
  // The call number in SIG_NEW_CALL is 1, the same number the CALL0001 file names carry.
  ASSERT_EQ(sigs_.Count(SIG_NEW_CALL), 1u);
  EXPECT_EQ(sigs_.Of(SIG_NEW_CALL)[0].value, 1);
  ASSERT_EQ(sigs_.Count(SIG_CALL_DONE), 1u);
  EXPECT_EQ(sigs_.Of(SIG_CALL_DONE)[0].value, 3);
  EXPECT_EQ(AnswerLastMessageLength(), 3);
  // With no port or caller list written, the ringing sound asked for is "ringing.wav", and the
  // record keeps the raw port "5550".
  ASSERT_EQ(sigs_.Count(SIG_PLAY_SOUND), 1u);
  EXPECT_EQ(sigs_.Of(SIG_PLAY_SOUND)[0].text, "ringing.wav");

  CallRecord record;
  ASSERT_EQ(ReadCallRecord(record, "CALL0001.IDX"), 1);
  EXPECT_EQ(record.caller, "0301234");
  EXPECT_EQ(record.port, "5550");
  EXPECT_EQ(record.length, 3);
  EXPECT_EQ(record.wavName, "CALL0001.WAV");
}

TEST_F(CallFlowTest, CallWithoutMessageLeavesAnEmptyWavAndNoAlw) {
  ASSERT_EQ(Start(), 0);
  AnswerCall();
  // 8191 bytes is one short of a second, so the call counts as 0 seconds: the .WAV is still
  // written with a RIFF header.
  line_->DeliverAudio(Noise(8191));
  EndCallAndConvert();
  EXPECT_TRUE(std::filesystem::exists("CALL0001.WAV"));
  EXPECT_EQ(dir_.Read("CALL0001.WAV").substr(0, 4), "RIFF");
  ASSERT_EQ(sigs_.Count(SIG_CALL_DONE), 1u);
  EXPECT_EQ(sigs_.Of(SIG_CALL_DONE)[0].value, 0);

  // A call that is connected but gets no audio at all leaves a .WAV with no bytes and no .ALW.
  line_->OfferCall(Caller("0301234"));
  line_->Connect();
  EndCallAndConvert();
  EXPECT_EQ(dir_.Read("CALL0002.WAV"), "");
  EXPECT_FALSE(std::filesystem::exists("CALL0002.ALW"));
}

TEST_F(CallFlowTest, PortAndCallerListsChooseWelcomeRingingAndNames) {
  dir_.Write("port.alw", "PORT-WELCOME");
  dir_.Write("caller.alw", "CALLER-WELCOME");
  // The area list maps the prefix 030 to a place, so a caller without a list entry is shown as
  // "0301234 (Berlin)".
  dir_.Write(config::kAreaList, "030:Berlin\n");
  struct Case {
    std::string callerList;
    std::string caller;
    std::string welcome;
    std::string ringing;
    std::string port;
  };
  // The seventh caller-list field decides whether the caller entry applies: with 1 the caller's
  // name, welcome file and ringing sound win; with 0, or with no entry, the port entry for 5550
  // supplies the welcome and ringing, and the caller is shown by number and area.
  const Case cases[] = {
      {"", "0301234 (Berlin)", "PORT-WELCOME", "port-ring.wav", "Office"},
      {"0301234|Anna|caller.alw| | | |1|anna-ring.wav\n", "Anna", "CALLER-WELCOME", "anna-ring.wav", "Office"},
      {"0301234|Anna|caller.alw| | | |0|anna-ring.wav\n", "0301234 (Berlin)", "PORT-WELCOME", "port-ring.wav",
       "Office"},
  };
  dir_.Write(config::kPortList, "5550|Office|port.alw| | | | |port-ring.wav\n");
  ASSERT_EQ(Start(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.callerList);
    // The caller list is rewritten before each call while the engine keeps running, so each case
    // expects the new list to take effect on the next call.
    dir_.Write(config::kCallerList, c.callerList);
    line_->ClearSent();
    line_->OfferCall(Caller("0301234"));
    line_->Connect();
    line_->PumpTx();
    EndCallAndConvert();
    // Signals pile up over the loop, so back() picks the one from this case's call.
    const Sig info = sigs_.Of(SIG_CALL_INFO).back();
    EXPECT_EQ(info.display.caller, c.caller);
    EXPECT_EQ(info.display.callerNumber, "0301234");
    EXPECT_EQ(info.display.port, c.port);
    EXPECT_EQ(sigs_.Of(SIG_PLAY_SOUND).back().text, c.ringing);
    // Only the welcome prefix is checked, since the beeps follow it.
    EXPECT_EQ(Bytes(line_->Sent()).substr(0, c.welcome.size()), c.welcome);
  }
}

TEST_F(CallFlowTest, WelcomeFileFallsBackToItsNameHereThenToWelcomeAlw) {
  struct Case {
    std::string configured;
    std::vector<std::pair<std::string, std::string>> files;
    std::string played;
  };
  // Lookup order traced by the cases: a missing configured path falls back to a file of the same
  // name in the working directory, then to WELCOME.ALW; a .wav name plays the .ALW of the same
  // stem; when nothing is found only the four beeps are sent.
  const Case cases[] = {
      {"/no/such/dir/hello.alw", {{"hello.alw", "HELLO"}, {"WELCOME.ALW", "DEFAULT"}}, "HELLO"},
      {"/no/such/dir/hello.alw", {{"WELCOME.ALW", "DEFAULT"}}, "DEFAULT"},
      {"greeting.wav", {{"greeting.ALW", "CONVERTED"}}, "CONVERTED"},
      {"missing.alw", {}, ""},
  };
  ASSERT_EQ(Start(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.configured);
    // Files from earlier cases are removed so each case sees only its own files.
    for (const char* name : {"hello.alw", "WELCOME.ALW", "greeting.ALW"}) std::filesystem::remove(name);
    for (const auto& [name, content] : c.files) dir_.Write(name, content);
    Set(keys::kFilenameWelcomeWave, c.configured);
    line_->ClearSent();
    AnswerCall();
    EXPECT_EQ(Bytes(line_->Sent()), c.played + BeepBlocks(4));
    EndCallAndConvert();
  }
}

TEST_F(CallFlowTest, WithoutBeepRecordingStartsWhenTheWelcomeEnds) {
  dir_.Write("WELCOME.ALW", "HI");
  Set(keys::kPlayBeep, 0);
  ASSERT_EQ(Start(), 0);
  AnswerCall();
  // With the beep off, nothing follows the welcome text, yet the record timer is still started
  // once.
  EXPECT_EQ(Bytes(line_->Sent()), "HI");
  EXPECT_EQ(line_->RecordTimerStarts(), 1);
}

TEST_F(CallFlowTest, SilenceEndsTheCallOnceItHasLastedLongerThanTheLimit) {
  ASSERT_EQ(Start(), 0);
  AnswerCall();
  // 10 s limit: the block that brings the silent count to 11 x 8192 bytes.
  const auto block = LineSilence(2048);
  // 43 blocks are 88064 bytes, 10 whole seconds and not more than the limit; the 44th brings 90112
  // bytes, 11 seconds, which is more.
  for (int i = 0; i < 43; ++i) line_->DeliverAudio(block);
  EXPECT_EQ(line_->HangUps(), 0);
  line_->DeliverAudio(block);
  EXPECT_EQ(line_->HangUps(), 1);
  line_->DeliverAudio(LineSilence(20000));
  EXPECT_EQ(line_->HangUps(), 1) << "the detector fires once per call";
}

TEST_F(CallFlowTest, SilenceDoesNotEndTheCallWhenOffOrAfterAKey) {
  ASSERT_EQ(Start(), 0);
  // A limit of 0 turns detection off: 200000 silent bytes, over 24 seconds, end nothing.
  Set(keys::kDefaultMaxSilenceTime, 0);
  AnswerCall();
  line_->DeliverAudio(LineSilence(200000));
  EXPECT_EQ(line_->HangUps(), 0);
  EndCallAndConvert();

  Set(keys::kDefaultMaxSilenceTime, 1);
  AnswerCall();
  // A key pressed during the call keeps even a 1-second limit from ending it.
  line_->DeliverAudio(DtmfAlaw("5"));
  line_->DeliverAudio(LineSilence(200000));
  EXPECT_EQ(line_->HangUps(), 0);
}

TEST(SilenceDetectorTest, ActiveBlocksResetTheSilentCount) {
  SilenceDetector detector;
  // The first argument is the limit in seconds, as the messages below show: a silent run must
  // exceed 1 whole second.
  detector.Reset(1, 85);
  const auto silent = LineSilence(8192);
  EXPECT_FALSE(detector.Feed(silent));
  // A short noisy block does not reset the count, but 4096 bytes of noise do, so the following
  // 8192 silent bytes start again at 1 second and only the next block fires.
  EXPECT_FALSE(detector.Feed(Noise(100))) << "too little activity for the threshold: still silent";
  EXPECT_FALSE(detector.Feed(Noise(4096)));
  EXPECT_FALSE(detector.Feed(silent)) << "8192 silent bytes are 1 s: not more than the limit";
  EXPECT_TRUE(detector.Feed(silent));
  EXPECT_FALSE(detector.Feed(silent)) << "it fires once";
}

// Programs are expected to get their arguments as a list with no shell: the caller number stays
// one argument with its spaces, semicolon and $HOME untouched, "Unknown ISDN" gives no argument,
// and the disconnect parameters split on spaces, with double quotes grouping "two words" and being
// removed.
TEST_F(CallFlowTest, ProgramsGetTheirArgumentsWithoutAShell) {
  Set(keys::kParlavoCtiSupport, 1);
  Set(keys::kParlavoCtiProgram, "/usr/bin/notify");
  Set(keys::kStartDisconnect, 1);
  Set(keys::kStartDiscProc, "/usr/bin/after");
  Set(keys::kStartDiscParm, "--call \"two words\" $HOME;rm");
  ASSERT_EQ(Start(), 0);
  AnswerStartCti("0301 234; rm -rf $HOME");
  AnswerStartCti("Unknown ISDN");
  AnswerCall();
  EndCallAndConvert();
  const auto programs = services_.Programs();
  ASSERT_EQ(programs.size(), 3u);
  EXPECT_EQ(programs[0].program, "/usr/bin/notify");
  EXPECT_EQ(programs[0].arguments, std::vector<std::string>{"0301 234; rm -rf $HOME"});
  EXPECT_TRUE(programs[1].arguments.empty());
  EXPECT_EQ(programs[2].program, "/usr/bin/after");
  EXPECT_EQ(programs[2].arguments, (std::vector<std::string>{"--call", "two words", "$HOME;rm"}));

  Set(keys::kParlavoCtiSupport, 0);
  // With CTI support off, a new CTI start runs no program, so the count stays at 3.
  AnswerStartCti("0301234");
  EXPECT_EQ(services_.Programs().size(), 3u);
}

TEST_F(CallFlowTest, RecordedWelcomeTextReplacesTheTargetAndIsNotListed) {
  dir_.Write("mine.alw", "OLD");
  ASSERT_EQ(Start(), 0);
  // Marks the next call as the one that records the welcome text into mine.alw.
  AnswerRecordWelcome("mine.alw");
  // Offered but never answered and given no audio, this call keeps the old welcome text.
  line_->OfferCall(Caller("0301234"));
  EndCallAndConvert();
  EXPECT_EQ(dir_.Read("mine.alw"), "OLD") << "a call that recorded nothing keeps the welcome text";

  AnswerRecordWelcome("mine.alw");
  AnswerCall();
  const auto spoken = Noise(9000);
  line_->DeliverAudio(spoken);
  EndCallAndConvert();
  // The 9000 recorded bytes replace mine.alw, the mark file is gone, the call got number 0 and
  // left no .IDX or .WAV.
  EXPECT_EQ(dir_.Read("mine.alw"), Bytes(spoken));
  EXPECT_FALSE(std::filesystem::exists(kWelcomeNext));
  EXPECT_EQ(sigs_.Of(SIG_NEW_CALL)[1].value, 0);
  EXPECT_TRUE(ListCallFiles(".IDX").empty());
  EXPECT_TRUE(ListCallFiles(".WAV").empty());

  AnswerCall();  // the mark is gone: the next call is an ordinary one
  EndCallAndConvert();
  // The welcome recording did not use up a number: the next ordinary call is CALL0001.
  EXPECT_TRUE(std::filesystem::exists("CALL0001.IDX"));
  EXPECT_EQ(dir_.Read("mine.alw"), Bytes(spoken));
}

// Calls at once on a line with several (SIP names them): each gets its own
// number, only the first offered after AnswerRecordWelcome records the
// welcome text, and each record gets its own caller whatever the order the
// calls end in.
TEST_F(CallFlowTest, CallsAtOnceHaveTheirOwnNumbersAndOneRecordsTheWelcomeText) {
  dir_.Write("mine.alw", "OLD");
  ASSERT_EQ(Start(), 0);
  AnswerRecordWelcome("mine.alw");
  line_->OfferCall(Caller("111"));
  const CallInfo second = Caller("222");
  const CallInfo third = Caller("333");
  // The first argument ties each end below to the offer it names.
  AnswerSigFunc(7, EV_CALL_OFFERED, &second);
  AnswerSigFunc(8, EV_CALL_OFFERED, &third);
  std::vector<int> numbers;
  for (const Sig& sig : sigs_.Of(SIG_NEW_CALL)) numbers.push_back(sig.value);
  // The call that takes the welcome recording gets 0; the others get 1 and 2 in offer order.
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2}));

  // The calls end in another order than they were offered, yet each record keeps the caller of its
  // own call.
  AnswerSigFunc(8, EV_CALL_ENDED, nullptr);
  AnswerSigFunc(7, EV_CALL_ENDED, nullptr);
  AnswerSigFunc(7, EV_CALL_ENDED, nullptr);  // a repeated end changes nothing
  EndCallAndConvert();
  CallRecord record;
  ASSERT_EQ(ReadCallRecord(record, "CALL0001.IDX"), 1);
  EXPECT_EQ(record.callerNumber, "222");
  ASSERT_EQ(ReadCallRecord(record, "CALL0002.IDX"), 1);
  EXPECT_EQ(record.callerNumber, "333");
  EXPECT_EQ(ListCallFiles(".IDX").size(), 2u);
  EXPECT_EQ(sigs_.Count(SIG_CALL_DONE), 3u);
  EXPECT_FALSE(AnswerRecordWelcomePending()) << "the first call took the welcome recording";
  EXPECT_EQ(dir_.Read("mine.alw"), "OLD") << "it recorded nothing";
}

TEST_F(CallFlowTest, CallOfferedBeforeTheLastEndedKeepsTheLastRecordingWhole) {
  ASSERT_EQ(Start(), 0);
  AnswerCall(Caller("111"));
  const auto first = Noise(16384, 3);
  line_->DeliverAudio(first);
  // The second call is offered while the first is still open; each keeps its own recording.
  AnswerCall(Caller("222"));
  const auto second = Noise(8192, 4);
  line_->DeliverAudio(second);
  EndCallAndConvert();
  line_->EndCall();  // a late end of the first call changes nothing
  // The records are read only once conversion has finished.
  WaitUntil([] { return !AnswerIsConverting(); });

  EXPECT_EQ(dir_.Read("CALL0001.ALW"), Bytes(first));
  EXPECT_EQ(dir_.Read("CALL0002.ALW"), Bytes(second));
  CallRecord one, two;
  ASSERT_EQ(ReadCallRecord(one, "CALL0001.IDX"), 1);
  ASSERT_EQ(ReadCallRecord(two, "CALL0002.IDX"), 1);
  EXPECT_EQ(one.callerNumber, "111");
  // 16384 bytes are 2 seconds and 8192 bytes 1 second at 8192 bytes a second.
  EXPECT_EQ(one.length, 2);
  EXPECT_EQ(two.callerNumber, "222");
  EXPECT_EQ(two.length, 1);
  EXPECT_EQ(sigs_.Count(SIG_CALL_DONE), 2u);
}

TEST(BeepBlockTest, IsTheKeyNineToneAtTheGivenLevel) {
  const auto& beep = BeepBlock();
  int peak = 0;
  // The beep's loudest sample, decoded from A-law, must lie between 8500 and 9472.
  for (uint8_t b : beep) peak = std::max(peak, std::abs(int(audio::AlawToLinear(b))));
  EXPECT_GT(peak, 8500);
  EXPECT_LE(peak, 9472);
  std::vector<char> keys;
  audio::DtmfDetector detector;
  // The DTMF detector must hear exactly one key, '9', in one block.
  detector.Feed(beep, audio::Law::Alaw, [&](char key, size_t) { keys.push_back(key); });
  EXPECT_EQ(keys, std::vector<char>{'9'});
}

}  // namespace
}  // namespace parlavo::test
