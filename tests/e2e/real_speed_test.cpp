// Calls at the line's real pace (--speed 1: the exchange delivers 20 ms
// blocks of 160 bytes) with silence detection on and a 2-second welcome
// text: remote control entered while the welcome text plays, and callers
// who say nothing or keep talking.

#include <random>

#include "tests/e2e/e2e_harness.h"

namespace parlavo::e2e {
namespace {

constexpr size_t kSecond = 8000;

// Noise-like talk, raw line bytes that every 2048-byte window of the
// silence detector counts as active.
std::string Talk(size_t bytes, uint32_t seed) {
  std::mt19937 random(seed);
  std::string talk(bytes, '\0');
  for (size_t i = 0; i < bytes; ++i) talk[i] = static_cast<char>(random() % 128 + (i % 2 ? 128 : 0));
  return talk;
}

class RealSpeedTest : public E2eTest {
 protected:
  void SetUp() override {
    E2eTest::SetUp();
    WriteData("hello.alw", Talk(2 * kSecond, 1));
    Config({{"filename_welcome_wave", "hello.alw"}, {"default_max_silence_time", "2"}});
  }
  std::string TalkFile(double seconds) const {
    const fs::path path = root_.path() / "log/talk.alw";
    std::ofstream(path, std::ios::binary) << Talk(static_cast<size_t>(seconds * kSecond), 2);
    return path.string();
  }
  // The data length of every DATA_B3_IND the exchange sent.
  std::vector<int> ReceivedBlockSizes() const {
    std::vector<int> sizes;
    for (const auto& m : Messages(true))
      if (m.direction == '>' && m.name == "DATA_B3_IND" && m.hex.size() >= 36)
        sizes.push_back(std::stoi(m.hex.substr(34, 2) + m.hex.substr(32, 2), nullptr, 16));
    return sizes;
  }
};

TEST_F(RealSpeedTest, RemoteControlDuringTheWelcomeTextPlaysTheBeepAndTheWholeMessage) {
  const std::string message = Talk(kSecond, 3);
  WriteData("CALL0001.ALW", message);
  WriteData("CALL0001.WAV", "");
  WriteData("CALL0001.IDX", "0301234\n01.01.2026\n10:00:00\n1\n5550\nCALL0001.WAV\n0\n0\n0301234\n");
  WriteData("PARLAVO.ACT", "1234|REMOTECONTROL| | | |1\n");
  Start();
  const auto report =
      Wait(Call({"--from", "111", "--keys", "1234", "--keys-at", "0.3", "--hangup-after", "6", "--speed", "1"}));
  EXPECT_EQ("caller", report.at("by"));
  const std::string playback = ReadFile(Data("ALL_CALL.ALW"));
  ASSERT_EQ(playback.size(), 1024 + message.size() + 5 * 2048) << "a beep block, the message, five pauses and beeps";
  const std::string heard = ReadFile(report.at("file"));
  size_t from = 0;  // the caller heard the playback from this byte on
  while (from < playback.size() && heard.find(playback.substr(from)) == std::string::npos) from += 1024;
  EXPECT_EQ(0u, from) << "the caller heard " << heard.size() << " bytes: the playback only from byte " << from;
}

TEST_F(RealSpeedTest, SilenceEndsASilentCallButNotATalkingOne) {
  Start();
  // Welcome text and beep take about 2.5 s; then 3 x 8192 silent bytes exceed the 2 s limit.
  const auto silent = Wait(Call({"--from", "111", "--hangup-after", "never", "--speed", "1"}));
  EXPECT_EQ("product", silent.at("by"));
  EXPECT_GT(std::stoul(silent.at("sent")), 3 * 8192u);
  EXPECT_LT(std::stoul(silent.at("sent")), 10 * kSecond);

  const auto talking = Wait(Call({"--from", "222", "--voice", TalkFile(8), "--speed", "1"}));
  EXPECT_EQ("caller", talking.at("by")) << "a caller who keeps talking is not cut off";
  EXPECT_EQ(std::to_string(8 * kSecond), talking.at("sent"));

  const auto sizes = ReceivedBlockSizes();
  ASSERT_GT(sizes.size(), 2u);
  EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 160), static_cast<long>(sizes.size()))
      << "the line delivers 20 ms blocks";
}

}  // namespace
}  // namespace parlavo::e2e
