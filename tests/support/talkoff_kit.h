#pragma once
// Material for talk-off measurements of DTMF detectors, made on the spot
// rather than kept as files: speech synthesised by espeak-ng in the eleven
// interface languages (Danish, German, English, Spanish, Finnish, French,
// Hungarian, Italian, Dutch, Norwegian Bokmål and Nynorsk), and music-like
// sound (chords of tones with overtones, glides, a melody over a bass, drum-
// like noise bursts). Everything is linear 16-bit audio at 8000 samples per
// second.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/signal_kit.h"

namespace parlavo::test {

// One way of speaking: espeak-ng's pitch (0-99) and speed (words a minute).
struct SpeechStyle {
  int pitch = 50;
  int wordsPerMinute = 160;
};

// Styles from a low, slow voice to a high, fast one.
const std::vector<SpeechStyle>& SpeechStyles();

// A passage in each interface language spoken in the style. Empty, with a
// message in `error`, when espeak-ng cannot be run.
std::vector<Samples> SpeechPassages(const SpeechStyle& style, std::string& error);

// Music-like sound of the given length, each two-second piece at the RMS
// level in dBm0; repeatable for a seed. Notes: chord changes, a melody over a
// bass, drums; sweeps: one or two tones gliding between frequencies.
enum class MusicStyle { Notes, Sweeps };
Samples Music(int seconds, double rmsDbm0, MusicStyle style, uint32_t seed = 1);

// Scales audio so its RMS lies at the level in dBm0, clipping to 16 bits
// (loud speech clips on a real line too).
Samples ScaledToRms(const Samples& audio, double rmsDbm0);

}  // namespace parlavo::test
