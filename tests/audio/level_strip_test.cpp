#include "audio/level_strip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/signal_kit.h"
#include "tests/support/temp_dir.h"

namespace parlavo::audio {
namespace {

using test::ToAlawLine;

// Clearly above the floor: -36 dB.
constexpr uint8_t kLoud = 100;

std::vector<uint8_t> SpeechLineBytes() {
  const char* source = std::getenv("PARLAVO_SOURCE");
  if (!source) return {};
  std::ifstream in(std::string(source) + "/tests/data/speech.alw", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Five seconds of silence, the test speech, five seconds of silence, as an
// .ALW file: the strip's loud points are those of the speech, and only they.
TEST(LevelStrip, LoudWhereTheSpeechIsOfSilenceSpeechSilence) {
  const std::vector<uint8_t> speech = SpeechLineBytes();
  ASSERT_GT(speech.size(), 8000u * 5) << "tests/data/speech.alw (PARLAVO_SOURCE)";
  const std::vector<uint8_t> silence = ToAlawLine(test::Silence(5000));
  std::vector<uint8_t> message = silence;
  message.insert(message.end(), speech.begin(), speech.end());
  message.insert(message.end(), silence.begin(), silence.end());
  test::TempWorkDir dir;
  dir.Write("CALL0001.ALW", std::string(message.begin(), message.end()));

  const std::vector<uint8_t> strip = LevelStripOfFile("CALL0001.ALW");
  ASSERT_EQ(strip.size(), kStripPoints);
  EXPECT_EQ(strip, LevelStrip(message.data(), message.size())) << "read in chunks as at once";
  // The point of each byte is its place in the message.
  const size_t speechFrom = silence.size() * kStripPoints / message.size();
  const size_t speechTo = (silence.size() + speech.size()) * kStripPoints / message.size();
  int loudInSpeech = 0;
  for (size_t p = 0; p < kStripPoints; ++p) {
    const bool inSpeech = p > speechFrom && p < speechTo;  // the border points hold both
    if (p < speechFrom || p > speechTo) {
      EXPECT_EQ(strip[p], 0) << "silence at point " << p;
    }
    if (inSpeech && strip[p] >= kLoud) ++loudInSpeech;
  }
  // The speech has pauses between its words, quiet as the silence around it.
  EXPECT_GE(loudInSpeech, int(speechTo - speechFrom - 1) * 2 / 3) << "most of the speech is loud";
}

TEST(LevelStrip, ScaleAndShortOrMissingRecordings) {
  EXPECT_TRUE(LevelStrip(nullptr, 0).empty()) << "a 0-second message has no strip";
  test::TempWorkDir dir;
  EXPECT_TRUE(LevelStripOfFile("CALL0002.ALW").empty()) << "missing";
  dir.Write("CALL0003.ALW", "");
  EXPECT_TRUE(LevelStripOfFile("CALL0003.ALW").empty()) << "empty";

  // Fewer bytes than points still give every point.
  const std::vector<uint8_t> blip = ToAlawLine(test::Tones(std::vector<double>{1000.0}, 5, 23170));
  ASSERT_LT(blip.size(), kStripPoints);
  EXPECT_EQ(LevelStrip(blip.data(), blip.size()).size(), kStripPoints);
  // A sine 3 dB below full scale has a mean power 6 dB below: 255 - 6 * 255 / 60.
  const std::vector<uint8_t> tone = ToAlawLine(test::Tones(std::vector<double>{1000.0}, 1000, 23170));
  const std::vector<uint8_t> strip = LevelStrip(tone.data(), tone.size());
  EXPECT_NEAR(*std::min_element(strip.begin(), strip.end()), 229, 2);
  EXPECT_NEAR(*std::max_element(strip.begin(), strip.end()), 229, 2);
  EXPECT_EQ(StripLevel(0), 0);
  EXPECT_EQ(StripLevel(1.0), 0) << "below the floor";
  EXPECT_EQ(StripLevel(32768.0 * 32768.0), 255);
}

}  // namespace
}  // namespace parlavo::audio
