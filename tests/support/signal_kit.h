#pragma once
// Test signals at 8000 samples per second: tones, DTMF key sequences,
// silence and white noise as linear 16-bit samples, and their coding into
// A-law line bytes or µ-law codes. Levels are peak amplitudes on the 16-bit
// scale; DbmToAmplitude turns a level in dBm0 into one (0 dBm0 is a sine
// 3.14 dB below full scale, as for A-law).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace parlavo::test {

using Samples = std::vector<int16_t>;

constexpr int kSampleRate = 8000;
// -10 dBm0 per tone: a strong, clean key for the detector.
constexpr double kDtmfAmplitude = 7218.0;

double DbmToAmplitude(double dBm0);
size_t SamplesFor(int ms);

// Sum of sines of the given frequencies, each with the given peak amplitude,
// clipped to the 16-bit range.
Samples Tones(std::span<const double> frequencies, int ms, double amplitude);
Samples TonePair(double f1, double f2, int ms, double amplitude);
Samples TonePair(double f1, double amplitude1, double f2, double amplitude2, int ms);
// A sine of `heldHz` and, as loud, one gliding linearly from `fromHz` to
// `toHz` at `hzPerSecond`, as long as the glide takes.
Samples ToneAndGlide(double heldHz, double fromHz, double toHz, double hzPerSecond, double amplitude);
Samples Silence(int ms);
// Uniform white noise with the given RMS, repeatable for a seed.
Samples WhiteNoise(int ms, double rms, uint32_t seed = 1);

// Row and column frequency of a key of "123A456B789C*0#D"; false for others.
bool DtmfFrequencies(char key, double& row, double& column);
// How each key of a sequence is sent: peak amplitude of each tone, relative
// frequency deviation of both tones (0.015 is +1.5 %), tone and gap lengths.
struct KeyTones {
  double rowAmplitude = kDtmfAmplitude;
  double columnAmplitude = kDtmfAmplitude;
  double deviation = 0;
  int toneMs = 100;
  int gapMs = 100;
};
// Each key as a tone pair followed by a gap of silence; characters that are
// no key become silence of the tone's length.
Samples DtmfLinear(std::string_view keys, const KeyTones& tones);
Samples DtmfLinear(std::string_view keys, int toneMs = 100, int gapMs = 100, double amplitude = kDtmfAmplitude);
// Adds white noise of the given RMS, clipping to the 16-bit range.
void AddNoise(Samples& to, double rms, uint32_t seed = 1);

void Append(Samples& to, const Samples& more);

std::vector<uint8_t> ToAlawLine(std::span<const int16_t> samples);  // mirrored A-law
std::vector<uint8_t> ToUlaw(std::span<const int16_t> samples);      // µ-law codes
uint8_t LinearToUlaw(int x);

std::vector<uint8_t> DtmfAlaw(std::string_view keys, int toneMs = 100, int gapMs = 100,
                              double amplitude = kDtmfAmplitude);

}  // namespace parlavo::test
