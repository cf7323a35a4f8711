// Received audio in whatever block size the line delivers it: the same keys
// and the same silence hang-up as in 2048-byte blocks.

#include <random>

#include "audio/g711.h"
#include "engine/receive_windows.h"
#include "tests/engine/engine_harness.h"
#include "tests/support/signal_kit.h"

namespace parlavo::test {
namespace {
using namespace engine;
namespace keys = config::keys;

constexpr size_t kWindow = 2048;
constexpr size_t kSecond = 8000;

// Noise-like talk that every 2048-byte window counts as active: neighbouring
// line bytes differ by 128 on average, well above the silence border of 85.
std::vector<uint8_t> Talk(size_t bytes, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> talk(bytes);
  for (size_t i = 0; i < bytes; ++i) talk[i] = static_cast<uint8_t>(random() % 128 + (i % 2 ? 128 : 0));
  return talk;
}

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Blocks of any size, 1 byte to more than a call's worth, give the same
// windows: the stream cut every 2048 bytes, its partial end kept back.
TEST(ReceiveWindowsTest, WindowsAreTheStreamCutEvery2048BytesInAnyBlockSize) {
  std::vector<uint8_t> stream(3 * kWindow + 100);
  for (size_t i = 0; i < stream.size(); ++i) stream[i] = static_cast<uint8_t>(i * 7 % 251);
  const std::vector<uint8_t> whole(stream.begin(), stream.begin() + 3 * kWindow);
  for (size_t blockBytes : {1, 160, 2047, 2048, 2049, 4096, 14336}) {
    SCOPED_TRACE(blockBytes);
    ReceiveWindows windows;
    std::vector<uint8_t> seen;
    for (size_t at = 0; at < stream.size(); at += blockBytes)
      windows.Feed(std::span(stream).subspan(at, std::min(blockBytes, stream.size() - at)), [&](auto window) {
        EXPECT_EQ(window.size(), kWindow);
        seen.insert(seen.end(), window.begin(), window.end());
      });
    EXPECT_TRUE(seen == whole);
  }
}

TEST(ReceiveWindowsTest, ResetDropsAPartialWindow) {
  ReceiveWindows windows;
  std::vector<uint8_t> seen;
  const auto collect = [&](auto window) { seen.assign(window.begin(), window.end()); };
  windows.Feed(std::vector<uint8_t>(1000, 1), collect);
  windows.Reset();
  const std::vector<uint8_t> next(kWindow, 2);
  windows.Feed(next, collect);
  EXPECT_TRUE(seen == next);
}

class ReceivedAudioTest : public EngineTest {
 protected:
  void SetUp() override {
    dir_.Write(config::kActionList, "4711|SETCALLBACK| | | |1\n");
    Set(keys::kDefaultMaxSilenceTime, 10);
    ASSERT_EQ(Start(), 0);
  }

  // Answers a call and delivers `audio` in blocks of `blockBytes`. Returns
  // the bytes delivered when the engine hung up, 0 when it did not.
  size_t DeliverCall(std::span<const uint8_t> audio, size_t blockBytes) {
    const int hangUpsBefore = line_->HangUps();
    AnswerCall();
    size_t hungUpAt = 0;
    for (size_t at = 0; at < audio.size(); at += blockBytes) {
      const size_t n = std::min(blockBytes, audio.size() - at);
      line_->DeliverAudio(audio.subspan(at, n), n);
      if (hungUpAt == 0 && line_->HangUps() > hangUpsBefore) hungUpAt = at + n;
    }
    EndCallAndConvert();
    return hungUpAt;
  }
};

// Talk with the keys 4711 (SETCALLBACK) and 0815 in it, then 14 s of
// silence from a window boundary on. With DTMF on, the keys give the
// callback number and silence no longer ends the call; with DTMF off, the
// same audio is hung up 11 x 8192 bytes into the silence.
TEST_F(ReceivedAudioTest, KeysAndSilenceHangUpAreTheSameInEveryBlockSize) {
  std::vector<uint8_t> audio = Talk(3 * kSecond, 1);
  Append(audio, DtmfAlaw("4711"));
  Append(audio, Talk(2 * kSecond, 2));
  Append(audio, DtmfAlaw("0815"));
  const size_t talkToWindowEnd = 2 * kSecond + kWindow - (audio.size() + 2 * kSecond) % kWindow;
  Append(audio, Talk(talkToWindowEnd, 3));
  const size_t silenceStart = audio.size();
  Append(audio, std::vector<uint8_t>(14 * kSecond, audio::ReverseBits(audio::LinearToAlaw(0))));
  const size_t hangUpMoment = silenceStart + 11 * 8192;

  for (size_t blockBytes : {160, 320, 1000, 2048, 4096}) {
    SCOPED_TRACE(blockBytes);
    config::CfgWrite(keys::kCallBackNumber, "");
    Set(keys::kDtmfSupport, 1);
    EXPECT_EQ(DeliverCall(audio, blockBytes), 0u) << "a key was received: silence does not end the call";
    EXPECT_EQ(config::CfgRead(keys::kCallBackNumber), "0815");

    Set(keys::kDtmfSupport, 0);
    const size_t hungUpAt = DeliverCall(audio, blockBytes);
    EXPECT_GE(hungUpAt, hangUpMoment);
    EXPECT_LE(hungUpAt, hangUpMoment + kWindow);
    if (blockBytes == kWindow) {
      EXPECT_EQ(hungUpAt, hangUpMoment);
    }
  }
}

TEST_F(ReceivedAudioTest, CallerTalkingAMinuteIn20msBlocksIsNotCutOff) {
  EXPECT_EQ(DeliverCall(Talk(60 * kSecond, 4), 160), 0u);
  EXPECT_EQ(dir_.Read("CALL0001.ALW").size(), 60 * kSecond) << "every block is recorded";
}

}  // namespace
}  // namespace parlavo::test
