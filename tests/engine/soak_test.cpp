// Soak: a few hundred calls through the scripted back end with random
// hang-ups, silence, DTMF codes, overlapping conversion jobs and calls
// offered before the last one ended; afterwards every call's files must be
// complete and consistent, and discarded calls must leave nothing behind.

#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "audio/g711.h"
#include "tests/engine/engine_harness.h"
#include "tests/support/signal_kit.h"

namespace parlavo::test {
namespace {
using namespace engine;
namespace keys = config::keys;

constexpr int kCalls = 200;

struct CallModel {
  std::string callerNumber;
  std::vector<uint8_t> recorded;  // what the engine must have recorded
  bool discarded = false;         // remote control or an action: no files at all
  bool deletesMessages = false;   // remote control with '*'
};

uint32_t ReadLe32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

// A canonical 16-bit mono 8000 Hz WAV file holding exactly `audio` decoded.
void ExpectWavOf(const std::string& wav, const std::vector<uint8_t>& audio, int number) {
  SCOPED_TRACE(number);
  ASSERT_EQ(wav.size(), 44 + 2 * audio.size());
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(ReadLe32(wav, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(ReadLe32(wav, 24), 8000u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(ReadLe32(wav, 40), 2 * audio.size());
  for (size_t i = 0; i < audio.size(); ++i) {
    int16_t sample = 0;
    std::memcpy(&sample, wav.data() + 44 + 2 * i, 2);
    if (sample != audio::AlawToLinear(audio[i])) FAIL() << "sample " << i << " differs";
  }
}

class SoakTest : public EngineTest {
 protected:
  std::mt19937 random_{20261216};

  int Roll(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }

  std::vector<uint8_t> Noise(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<uint8_t>(random_());
    return bytes;
  }

  // Keys as a caller enters a code: the line goes on delivering audio after
  // them, at least the rest of the detectors' 2048-byte window.
  static std::vector<uint8_t> Code(std::string_view keys) {
    std::vector<uint8_t> bytes = DtmfAlaw(keys, 60, 60);
    bytes.resize(bytes.size() + kRxWindowBytes, 0x2A);
    return bytes;
  }

  // Delivers `bytes` in random block sizes, recording them in `call`; stops
  // at the block after which the engine hung up. True when it hung up.
  bool Deliver(CallModel& call, const std::vector<uint8_t>& bytes) {
    for (size_t at = 0; at < bytes.size();) {
      const size_t n = std::min<size_t>(bytes.size() - at, 160 + Roll(4000));
      const int hangUps = line_->HangUps();
      line_->DeliverAudio(std::span(bytes).subspan(at, n), n);
      call.recorded.insert(call.recorded.end(), bytes.begin() + at, bytes.begin() + at + n);
      at += n;
      if (line_->HangUps() != hangUps) return true;
    }
    return false;
  }

  // One call from offer to recording, as the dice say; the caller ends it.
  CallModel RunCall(int index) {
    CallModel call{"030" + std::to_string(1000 + index), {}, false, false};
    line_->OfferCall(Caller(call.callerNumber));
    if (Roll(10) == 0) return call;  // the caller hangs up while it rings
    line_->Connect();
    if (Roll(10) == 0) return call;  // ... or during the welcome text
    line_->PumpTx();
    const int scene = Roll(10);
    if (scene < 4) {
      Deliver(call, Noise(Roll(60000)));
    } else if (scene < 6) {  // speaks, then falls silent until the engine hangs up
      Deliver(call, Noise(Roll(20000)));
      EXPECT_TRUE(Deliver(call, std::vector<uint8_t>(40000, 0x2A)));
    } else if (scene < 8) {  // keys that match nothing: silence no longer ends the call
      Deliver(call, DtmfAlaw("97", 60, 60));
      EXPECT_FALSE(Deliver(call, std::vector<uint8_t>(40000, 0x2A)));
    } else if (scene == 8) {
      Deliver(call, Code("1234"));
      line_->PumpTx();
      call.discarded = true;
      if (Roll(2)) {
        AnswerSigFunc(EV_DTMF_KEY, "*");
        call.deletesMessages = true;
      }
    } else {
      Deliver(call, Code("5678"));
      call.discarded = true;
    }
    return call;
  }
};

TEST_F(SoakTest, EveryCallLeavesCompleteConsistentFiles) {
  dir_.Write("WELCOME.ALW", std::string(3000, '\x33'));
  dir_.Write(config::kActionList, "1234|REMOTECONTROL| | | |1\n5678|/bin/true|x| | |1\n");
  Set(keys::kDefaultMaxSilenceTime, 1);
  Set(keys::kFilenameWelcomeWave, "WELCOME.ALW");
  // The keys that match nothing are wrong codes; over a hundred calls they
  // would switch remote control off, which the model of the calls leaves out.
  Set(keys::kParlavoRemoteFailuresPerDay, 0);
  ASSERT_EQ(Start(), 0);

  std::vector<CallModel> calls;
  for (int i = 0; i < kCalls; ++i) {
    calls.push_back(RunCall(i));
    if (Roll(8) == 0) {  // a second call offered before this one ended
      calls.push_back(RunCall(kCalls + i));
      line_->EndCall();
      line_->EndCall();  // the late end of the first call
    } else {
      line_->EndCall();
    }
    if (Roll(4) == 0) WaitUntil([] { return !AnswerIsConverting(); });
  }
  Stop();

  // Which calls must still be stored: a deletion with '*' removes every
  // earlier call with a message (the jobs run in call order).
  const auto announced = sigs_.Of(SIG_NEW_CALL);
  ASSERT_EQ(announced.size(), calls.size());
  std::map<int, size_t> stored;  // call number -> index in calls
  for (size_t i = 0; i < calls.size(); ++i) {
    const int number = announced[i].value;
    if (calls[i].deletesMessages)
      std::erase_if(stored, [&](const auto& entry) { return calls[entry.second].recorded.size() >= 8192; });
    if (!calls[i].discarded) {
      EXPECT_FALSE(stored.contains(number)) << "number " << number << " given twice";
      stored[number] = i;
    }
  }

  std::set<std::string> expectedFiles;
  for (const auto& [number, index] : stored) {
    const CallModel& call = calls[index];
    expectedFiles.insert(CallFileName(number, ".IDX"));
    expectedFiles.insert(CallFileName(number, ".WAV"));
    CallRecord record;
    ASSERT_EQ(ReadCallRecord(record, CallFileName(number, ".IDX")), 1) << number;
    EXPECT_EQ(record.callerNumber, call.callerNumber);
    EXPECT_EQ(record.length, static_cast<int>(call.recorded.size() / 8192));
    EXPECT_EQ(record.wavName, CallFileName(number, ".WAV"));
    if (call.recorded.empty()) {
      EXPECT_EQ(dir_.Read(CallFileName(number, ".WAV")), "");
      continue;
    }
    expectedFiles.insert(CallFileName(number, ".ALW"));
    EXPECT_EQ(dir_.Read(CallFileName(number, ".ALW")), std::string(call.recorded.begin(), call.recorded.end()));
    ExpectWavOf(dir_.Read(CallFileName(number, ".WAV")), call.recorded, number);
  }

  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename().string().starts_with("CALL")) files.insert(entry.path().filename().string());
  EXPECT_EQ(files, expectedFiles);
  EXPECT_FALSE(std::filesystem::exists(kConvTemp));
  EXPECT_FALSE(std::filesystem::exists(kWelcomeNext));
  EXPECT_GT(stored.size(), 20u) << "the dice left too few calls to check";
}

}  // namespace
}  // namespace parlavo::test
