/*
 * Builds linear 16-bit test signals sample by sample at kSampleRate, each value rounded and
 * saturated by Clip, and codes them into line bytes. DTMF sequences are assembled with Append from
 * TonePair and Silence, and AddNoise mixes in seeded WhiteNoise. A-law goes through the audio
 * library with each byte's bits reversed, while µ-law is coded here.
 */
#include "tests/support/signal_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "audio/g711.h"

namespace parlavo::test {
namespace {

// A key's index gives its row as index / 4 and its column as index % 4: '6' is index 6, so 770 Hz
// and 1477 Hz.
constexpr std::string_view kKeys = "123A456B789C*0#D";
constexpr std::array<double, 4> kRows = {697, 770, 852, 941};
constexpr std::array<double, 4> kColumns = {1209, 1336, 1477, 1633};

int16_t Clip(double v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L)); }

}  // namespace

// Subtracting 3.14 dB first means 0 dBm0 gives about 22826 and -10 dBm0 about 7218.
double DbmToAmplitude(double dBm0) { return 32768.0 * std::pow(10.0, (dBm0 - 3.14) / 20.0); }

// The 64-bit product keeps long durations from overflowing; 100 ms gives 800 samples.
size_t SamplesFor(int ms) { return static_cast<size_t>(int64_t{ms} * kSampleRate / 1000); }

Samples Tones(std::span<const double> frequencies, int ms, double amplitude) {
  Samples out(SamplesFor(ms));
  for (size_t n = 0; n < out.size(); ++n) {
    double v = 0;
    for (double f : frequencies) v += amplitude * std::sin(2 * std::numbers::pi * f * double(n) / kSampleRate);
    out[n] = Clip(v);
  }
  return out;
}

Samples TonePair(double f1, double f2, int ms, double amplitude) { return TonePair(f1, amplitude, f2, amplitude, ms); }

Samples TonePair(double f1, double amplitude1, double f2, double amplitude2, int ms) {
  Samples out(SamplesFor(ms));
  for (size_t n = 0; n < out.size(); ++n) {
    double v = amplitude1 * std::sin(2 * std::numbers::pi * f1 * double(n) / kSampleRate);
    v += amplitude2 * std::sin(2 * std::numbers::pi * f2 * double(n) / kSampleRate);
    out[n] = Clip(v);
  }
  return out;
}

Samples ToneAndGlide(double heldHz, double fromHz, double toHz, double hzPerSecond, double amplitude) {
  // The length is the glide's duration: 300 to 3300 Hz at 1000 Hz/s takes 3 s, or 24000 samples.
  Samples out(static_cast<size_t>(std::abs(toHz - fromHz) / hzPerSecond * kSampleRate));
  const double slope = (toHz > fromHz ? hzPerSecond : -hzPerSecond) / kSampleRate;  // Hz per sample
  double phase = 0;
  for (size_t n = 0; n < out.size(); ++n) {
    phase += 2 * std::numbers::pi * (fromHz + slope * double(n)) / kSampleRate;
    out[n] = Clip(amplitude * (std::sin(2 * std::numbers::pi * heldHz * double(n) / kSampleRate) + std::sin(phase)));
  }
  return out;
}

Samples Silence(int ms) { return Samples(SamplesFor(ms)); }

Samples WhiteNoise(int ms, double rms, uint32_t seed) {
  std::mt19937 random(seed);
  // A uniform distribution on [-a, a] has RMS a/√3, so a peak of √3·rms yields the requested RMS.
  const double peak = rms * std::sqrt(3.0);  // uniform on [-peak, peak]
  std::uniform_real_distribution<double> uniform(-peak, peak);
  Samples out(SamplesFor(ms));
  for (auto& s : out) s = Clip(uniform(random));
  return out;
}

bool DtmfFrequencies(char key, double& row, double& column) {
  const size_t index = kKeys.find(key);
  if (key == 0 || index == std::string_view::npos) return false;
  row = kRows[index / 4];
  column = kColumns[index % 4];
  return true;
}

Samples DtmfLinear(std::string_view keys, const KeyTones& tones) {
  Samples out;
  // The deviation scales both frequencies: 0.015 moves 697 Hz to about 707 Hz.
  const double scale = 1 + tones.deviation;
  for (char key : keys) {
    double row, column;
    Append(out, DtmfFrequencies(key, row, column)
                    ? TonePair(row * scale, tones.rowAmplitude, column * scale, tones.columnAmplitude, tones.toneMs)
                    : Silence(tones.toneMs));
    Append(out, Silence(tones.gapMs));
  }
  return out;
}

Samples DtmfLinear(std::string_view keys, int toneMs, int gapMs, double amplitude) {
  return DtmfLinear(keys, KeyTones{amplitude, amplitude, 0, toneMs, gapMs});
}

void AddNoise(Samples& to, double rms, uint32_t seed) {
  // Whole milliseconds rounded down plus one always give at least as many noise samples as `to`
  // has.
  const Samples noise = WhiteNoise(int(to.size() * 1000 / kSampleRate) + 1, rms, seed);
  for (size_t n = 0; n < to.size(); ++n) to[n] = Clip(double(to[n]) + noise[n]);
}

void Append(Samples& to, const Samples& more) { to.insert(to.end(), more.begin(), more.end()); }

std::vector<uint8_t> ToAlawLine(std::span<const int16_t> samples) {
  std::vector<uint8_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(),
                 [](int16_t s) { return audio::ReverseBits(audio::LinearToAlaw(s)); });
  return out;
}

// G.711 µ-law on the 16-bit scale of UlawToLinear: bias 132, clip at 32635.
uint8_t LinearToUlaw(int x) {
  const int sign = x < 0 ? 0x80 : 0;
  // For example, x = 1000 gives magnitude 1132 and segment 3 (1132 ≥ 0x400, < 0x800). The step is
  // (1132 >> 6) & 15 = 1, so the code is ~0x31, or 0xCE.
  int magnitude = std::min(std::abs(x), 32635) + 132;
  int segment = 0;
  while (segment < 7 && magnitude >= (0x100 << segment)) ++segment;
  const int step = (magnitude >> (segment + 3)) & 0x0F;
  return static_cast<uint8_t>(~(sign | (segment << 4) | step));
}

std::vector<uint8_t> ToUlaw(std::span<const int16_t> samples) {
  std::vector<uint8_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](int16_t s) { return LinearToUlaw(s); });
  return out;
}

std::vector<uint8_t> DtmfAlaw(std::string_view keys, int toneMs, int gapMs, double amplitude) {
  return ToAlawLine(DtmfLinear(keys, toneMs, gapMs, amplitude));
}

}  // namespace parlavo::test
