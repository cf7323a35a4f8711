#include "audio/dtmf.h"

#include <cstring>
#include <string_view>

#include "audio/g711.h"

namespace parlavo::audio {
namespace {

constexpr size_t kFilters = DtmfDetector::kFilters;

// 2·cos(2π·m/205) in units of 1/32768 for the bins of the eight DTMF
// frequencies (even k) and of their second harmonics (odd k).
constexpr std::array<int32_t, kFilters> kCoefficients = {
    55812, 29528, 53603, 24032, 51193, 14443, 48590, 6517, 38113, -21204, 33057, -32186, 25889, -45081, 18332, -55279,
};

// Key index added by each DTMF frequency (k / 2): rows count 4, columns 1.
constexpr std::array<int, kFilters / 2> kWeights = {0, 4, 8, 12, 0, 1, 2, 3};
constexpr std::string_view kKeys = "123A456B789C*0#D";

// Magnitude of an A-law code with its sign bit cleared (d AND 0x7F). These
// are µ-law reconstruction levels, kept as the detector's thresholds assume.
constexpr std::array<int32_t, 128> kAlawMagnitude = {
    8,     8,     24,    40,    56,    72,    88,    104,   120,   132,   148,   164,   180,   196,   212,   228,
    244,   260,   276,   292,   308,   324,   340,   356,   372,   396,   396,   428,   428,   460,   460,   492,
    492,   524,   556,   588,   620,   652,   684,   716,   748,   780,   812,   844,   876,   924,   924,   988,
    988,   1052,  1116,  1180,  1244,  1308,  1372,  1436,  1500,  1564,  1628,  1692,  1756,  1820,  1884,  1980,
    1980,  2108,  2236,  2364,  2492,  2620,  2748,  2876,  3004,  3132,  3260,  3388,  3516,  3644,  3772,  3900,
    3900,  4092,  4348,  4604,  4860,  5116,  5372,  5628,  5884,  6140,  6396,  6652,  6908,  7164,  7420,  7676,
    7932,  8316,  8828,  9340,  9852,  10364, 10876, 11388, 11900, 12412, 12924, 13436, 13948, 14460, 14972, 15484,
    15996, 16764, 17788, 18812, 19836, 20860, 21884, 22908, 23932, 24956, 25980, 27004, 28028, 29052, 30076, 31100,
};

// A line byte: mirrored and XORed with 0x55 it indexes the magnitude; bit 0
// of the byte as received (the code's sign bit) set means negative.
constexpr int32_t AlawSample(uint8_t lineByte) {
  const int32_t magnitude = kAlawMagnitude[(ReverseBits(lineByte) ^ 0x55) & 0x7F];
  return ((lineByte & 1) ? -magnitude : magnitude) >> 6;
}

constexpr int32_t UlawSample(uint8_t code) { return UlawToLinear(code) >> 6; }

constexpr std::array<int32_t, 256> kAlawSamples = detail::Table<int32_t>(AlawSample);
constexpr std::array<int32_t, 256> kUlawSamples = detail::Table<int32_t>(UlawSample);

// All sixteen filters side by side, one lane each.
using Lanes = int32_t __attribute__((vector_size(4 * kFilters)));

// Runs the Goertzel recursion s0 = ((w·s1) >> 15) + x − s2 over one frame in
// every lane at once. The product w·s1 can exceed 32 bits, so it is split at
// bit 15 of s1: w·(s1 >> 15) + ((w·(s1 & 0x7FFF)) >> 15) is the same floor
// value, and each part fits 32 bits (|w| < 2^16, |s1| < 2^18).
__attribute__((target_clones("avx512f", "avx2", "default"))) void RunFilters(const int32_t* frame, int32_t* s1Out,
                                                                             int32_t* s2Out) {
  Lanes w;
  std::memcpy(&w, kCoefficients.data(), sizeof w);
  Lanes s1 = {}, s2 = {};
  for (size_t i = 0; i < DtmfDetector::kFrameSamples; ++i) {
    const Lanes s0 = w * (s1 >> 15) + ((w * (s1 & 0x7FFF)) >> 15) + frame[i] - s2;
    s2 = s1;
    s1 = s0;
  }
  std::memcpy(s1Out, &s1, sizeof s1);
  std::memcpy(s2Out, &s2, sizeof s2);
}

// ((s1·s1) >> 9) − ((((w·s1) >> 15)·s2) >> 9) + ((s2·s2) >> 9), products in
// 64 bits; the result fits 32 bits because |s1|, |s2| < 2^18.
int32_t Energy(int64_t w, int64_t s1, int64_t s2) {
  return static_cast<int32_t>(((s1 * s1) >> 9) - ((((w * s1) >> 15) * s2) >> 9) + ((s2 * s2) >> 9));
}

}  // namespace

int32_t DtmfDetector::ConvertSample(uint8_t byte, Law law) {
  return law == Law::Ulaw ? kUlawSamples[byte] : kAlawSamples[byte];
}

DtmfDetector::Energies DtmfDetector::FrameEnergies(std::span<const int32_t, kFrameSamples> frame) {
  std::array<int32_t, kFilters> s1, s2;
  RunFilters(frame.data(), s1.data(), s2.data());
  Energies energies;
  for (size_t k = 0; k < kFilters; ++k) energies[k] = Energy(kCoefficients[k], s1[k], s2[k]);
  return energies;
}

char DtmfDetector::Decide(const Energies& energies) {
  int rows = 0, columns = 0;
  size_t index = 0;
  for (size_t k = 0; k < kFilters; k += 2) {
    if (energies[k] > thresholds_.upBorder && energies[k + 1] < thresholds_.downBorder) {
      ++(k < kFilters / 2 ? rows : columns);
      index += kWeights[k / 2];
    }
  }
  // A key is exactly one row and one column tone. Two rows or two columns are
  // no key: vowels put such pairs (852 + 941 Hz, 697 + 941 Hz) into speech.
  const bool keyInFrame = rows == 1 && columns == 1;
  const bool isNew = keyInFrame && !keyPresent_;
  keyPresent_ = keyInFrame;
  return isNew ? kKeys[index] : 0;
}

void DtmfDetector::Feed(std::span<const uint8_t> block, Law law, const KeyHandler& onKey) {
  const auto& samples = law == Law::Ulaw ? kUlawSamples : kAlawSamples;
  std::array<int32_t, kFrameSamples> frame;
  for (size_t offset = 0; block.size() - offset >= kFrameSamples; offset += kFrameSamples) {
    for (size_t i = 0; i < kFrameSamples; ++i) frame[i] = samples[block[offset + i]];
    const char key = Decide(FrameEnergies(frame));
    if (key && onKey) onKey(key, offset);
  }
}

}  // namespace parlavo::audio
