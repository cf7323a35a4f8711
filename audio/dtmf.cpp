#include "audio/dtmf.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <vector>

#include "audio/dtmf_kernels.h"
#include "audio/g711.h"

namespace parlavo::audio {
namespace {

constexpr size_t kFilters = DtmfDetector::kFilters;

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

using Energies = DtmfDetector::Energies;
constexpr size_t kFrameSamples = DtmfDetector::kFrameSamples;
static_assert(kFrameSamples == dtmf::kFrameSamples && std::is_same_v<Energies, dtmf::Energies>);
// Frames analysed at once, before their decisions are taken in order.
constexpr size_t kChunkFrames = 4;

const int32_t* SampleTable(Law law) { return law == Law::Ulaw ? kUlawSamples.data() : kAlawSamples.data(); }

}  // namespace

int32_t DtmfDetector::ConvertSample(uint8_t byte, Law law) {
  return law == Law::Ulaw ? kUlawSamples[byte] : kAlawSamples[byte];
}

std::vector<DtmfDetector::Energies> DtmfDetector::FrameEnergies(std::span<const uint8_t> block, Law law) {
  std::vector<Energies> energies(block.size() / kFrameSamples);
  dtmf::BestKernel()(block.data(), energies.size(), SampleTable(law), energies.data());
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

// Frames are analysed a group at a time; the decisions then follow frame by
// frame, so keys and the mark come out exactly as with one frame at a time.
void DtmfDetector::Feed(std::span<const uint8_t> block, Law law, const KeyHandler& onKey) {
  const size_t frames = block.size() / kFrameSamples;
  std::array<Energies, kChunkFrames> energies;
  for (size_t first = 0; first < frames; first += kChunkFrames) {
    const size_t count = std::min(kChunkFrames, frames - first);
    dtmf::BestKernel()(&block[first * kFrameSamples], count, SampleTable(law), energies.data());
    for (size_t f = 0; f < count; ++f) {
      const char key = Decide(energies[f]);
      if (key && onKey) onKey(key, (first + f) * kFrameSamples);
    }
  }
}

}  // namespace parlavo::audio
