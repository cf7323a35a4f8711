#include "audio/dtmf_standard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/g711.h"
#include "tests/support/signal_kit.h"
#include "tests/support/synth_music.h"
#include "tests/support/talkoff_kit.h"

namespace parlavo::audio {
namespace {

using test::DbmToAmplitude;
using Bytes = std::vector<uint8_t>;
constexpr std::string_view kAllKeys = "123A456B789C*0#D";

std::string Detect(StandardDtmfDetector& detector, std::span<const uint8_t> bytes, size_t blockSize,
                   Law law = Law::Alaw) {
  std::string keys;
  for (size_t start = 0; start < bytes.size(); start += blockSize) {
    const size_t n = std::min(blockSize, bytes.size() - start);
    detector.Feed(bytes.subspan(start, n), law, [&](char key, size_t) { keys += key; });
  }
  return keys;
}

std::string Detect(std::span<const uint8_t> bytes, size_t blockSize = 2048, Law law = Law::Alaw) {
  StandardDtmfDetector detector;
  return Detect(detector, bytes, blockSize, law);
}

// Tones at dBm0 levels (row, column), deviation and lengths.
test::KeyTones At(double rowDbm0, double columnDbm0, double deviation = 0, int toneMs = 100, int gapMs = 100) {
  return {DbmToAmplitude(rowDbm0), DbmToAmplitude(columnDbm0), deviation, toneMs, gapMs};
}

// Noise 15 dB below the power of the tone pair.
double NoiseRmsBelow(const test::KeyTones& tones, double db) {
  const double pairPower =
      (tones.rowAmplitude * tones.rowAmplitude + tones.columnAmplitude * tones.columnAmplitude) / 2;
  return std::sqrt(pairPower * std::pow(10.0, -db / 10));
}

struct Case {
  const char* name;
  test::KeyTones tones;
  bool noise;  // white noise 15 dB below the tones
  bool found;  // every key once, else none
};

// The edges of the acceptance ranges, each key of the keypad in turn; every
// sequence is fed in line-sized blocks, in 20 ms blocks and in odd small ones.
TEST(StandardDtmfDetector, AcceptsAndRejectsAtTheEdgesOfItsRanges) {
  const Case cases[] = {
      {"-3 dBm0", At(-3, -3), false, true},
      {"-30 dBm0", At(-30, -30), false, true},
      {"-40 dBm0", At(-40, -40), false, false},
      {"twist +6 dB", At(-10, -16), false, true},
      {"twist -6 dB", At(-16, -10), false, true},
      {"twist +6 dB at -30 dBm0", At(-30, -36), false, true},
      {"twist -6 dB at -3 dBm0", At(-9, -3), false, true},
      {"twist +10 dB", At(-10, -20), false, false},
      {"twist -10 dB", At(-20, -10), false, false},
      {"deviation +1.5 %", At(-10, -10, 0.015), false, true},
      {"deviation -1.5 %", At(-10, -10, -0.015), false, true},
      {"deviation +3.5 %", At(-10, -10, 0.035), false, false},
      {"deviation -3.5 %", At(-10, -10, -0.035), false, false},
      {"40 ms tones, 40 ms gaps", At(-10, -10, 0, 40, 40), false, true},
      {"20 ms tones", At(-10, -10, 0, 20, 100), false, false},
      {"noise, -30 dBm0, twist 6 dB, deviation 1.5 %, 40 ms", At(-30, -36, 0.015, 40, 40), true, true},
      {"noise, -3 dBm0, twist -6 dB, deviation -1.5 %, 40 ms", At(-9, -3, -0.015, 40, 40), true, true},
  };
  for (const Case& c : cases) {
    test::Samples audio = test::DtmfLinear(kAllKeys, c.tones);
    if (c.noise) test::AddNoise(audio, NoiseRmsBelow(c.tones, 15));
    const std::string expected = c.found ? std::string(kAllKeys) : "";
    const Bytes alaw = test::ToAlawLine(audio);
    for (size_t blockSize : {2048, 160, 37})
      EXPECT_EQ(Detect(alaw, blockSize), expected) << c.name << ", " << blockSize;
    EXPECT_EQ(Detect(test::ToUlaw(audio), 160, Law::Ulaw), expected) << c.name << ", µ-law";
  }
}

// One press is one key however long it is held and through a break of up
// to 10 ms; presses of the same key 40 ms apart are as many keys.
TEST(StandardDtmfDetector, CountsPressesNotBlocks) {
  const auto press = [](int ms) { return test::TonePair(770, 1336, ms, test::kDtmfAmplitude); };
  test::Samples held = press(1000);
  test::Samples broken = press(200);
  test::Append(broken, test::Silence(10));
  test::Append(broken, press(200));
  for (size_t blockSize : {2048, 37}) {
    EXPECT_EQ(Detect(test::ToAlawLine(held), blockSize), "5");
    EXPECT_EQ(Detect(test::ToAlawLine(broken), blockSize), "5");
    EXPECT_EQ(Detect(test::DtmfAlaw("5555", 40, 40), blockSize), "5555");
  }
}

// A new call starts afresh: a key held over Reset is reported again.
TEST(StandardDtmfDetector, ResetForgetsTheHeldKey) {
  const auto tone = test::DtmfAlaw("#", 200, 0);
  StandardDtmfDetector detector;
  EXPECT_EQ(Detect(detector, tone, 160), "#");
  EXPECT_EQ(Detect(detector, tone, 160), "") << "still the same press";
  detector.Reset();
  EXPECT_EQ(Detect(detector, tone, 160), "#");
}

// A sine gliding through a DTMF frequency while another one holds a
// frequency of the other group: each key's column passed by with its row
// held and its row passed by with its column held, upwards and downwards,
// loud and quiet. Its mean frequency is right, but it is no tone.
TEST(StandardDtmfDetector, GlideAcrossAHeldToneIsNoKey) {
  constexpr double kSpanHz = 150;
  for (double hzPerSecond : {500, 700, 900, 1100}) {
    for (double level : {-10, -25}) {
      int keys = 0;
      for (char key : kAllKeys) {
        double row, column;
        test::DtmfFrequencies(key, row, column);
        for (const auto& [held, glided] : {std::pair{row, column}, std::pair{column, row}}) {
          for (double direction : {1, -1}) {
            const auto audio = test::ToneAndGlide(held, glided - direction * kSpanHz, glided + direction * kSpanHz,
                                                  hzPerSecond, DbmToAmplitude(level));
            keys += !Detect(test::ToAlawLine(audio)).empty();
          }
        }
      }
      EXPECT_EQ(keys, 0) << "of 64 glides at " << hzPerSecond << " Hz/s, " << level << " dBm0";
    }
  }
}

// A sawtooth note gliding with its fundamental near a row and its second
// harmonic near a column, slowly and fast, up and down, loud and quiet. For
// keys 2, 6 and C the row's harmonic lies within the column's filter and is
// not checked, so only the run checks can tell: the pair's frequencies are
// beyond the accepted 1.5 % and the harmonics above them are no noise at the
// tones' frequencies.
TEST(StandardDtmfDetector, GlideOfANoteRichInHarmonicsIsNoKey) {
  struct Window {
    char key;
    double lowHz, highHz;  // fundamentals from 2.5 % below the row to beyond it
  };
  const Window windows[] = {{'2', 660, 705}, {'6', 735, 775}, {'C', 810, 860}};
  for (const Window& w : windows) {
    for (double hzPerSecond : {50, 100, 200, 300, 400, 600}) {
      for (double dBfs : {-3, -10, -20}) {
        int keys = 0;
        for (bool up : {true, false}) {
          const auto glide =
              test::SawtoothGlide(up ? w.lowHz : w.highHz, up ? w.highHz : w.lowHz, hzPerSecond, dBfs);
          keys += !Detect(test::ToAlawLine(glide)).empty();
        }
        EXPECT_EQ(keys, 0) << "near key " << w.key << ", " << hzPerSecond << " Hz/s, " << dBfs << " dBFS";
      }
    }
  }
}

// A few minutes of the talk-off material of the comparison bench: speech in
// the eleven interface languages at a loud and a quiet level, music of notes,
// and synthesised music of chords, sweeps and arpeggios in several timbres.
// (The bench's other music, glides of nearly pure tones, is counted there
// only: slow ones can pass for a key.)
TEST(StandardDtmfDetector, SpeechAndMusicGiveNoKeys) {
  std::string error;
  const auto passages = test::SpeechPassages(test::SpeechStyles()[0], error);
  ASSERT_FALSE(passages.empty()) << error;
  for (double level : {-10, -25}) {
    for (const auto& passage : passages)
      EXPECT_EQ(Detect(test::ToAlawLine(test::ScaledToRms(passage, level))), "") << level << " dBm0";
  }
  const double musicLevels[] = {-10, -20, -30};
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    const double level = musicLevels[seed - 1];
    EXPECT_EQ(Detect(test::ToAlawLine(test::Music(40, level, test::MusicStyle::Notes, seed))), "")
        << "music at " << level << " dBm0";
    EXPECT_EQ(Detect(test::ToAlawLine(test::SynthMusic(180, seed))), "") << "synthesised music, seed " << seed;
  }
}

}  // namespace
}  // namespace parlavo::audio
