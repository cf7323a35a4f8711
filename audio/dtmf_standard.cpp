#include "audio/dtmf_standard.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "audio/g711.h"

namespace parlavo::audio {
namespace {

using Detector = StandardDtmfDetector;
constexpr size_t kFilters = Detector::kFilters;
constexpr size_t kTones = Detector::kTones;
constexpr float kBlockLength = Detector::kBlockSamples;  // as a float
constexpr double kSampleRate = 8000;
constexpr std::string_view kKeys = "123A456B789C*0#D";
constexpr std::array<double, kTones> kToneHz = {697, 770, 852, 941, 1209, 1336, 1477, 1633};

// Thresholds of the decisions (see the header).
constexpr float kMinPurity = 0.75f;         // share of the block's energy in the two tones
constexpr float kMaxHarmonicShare = 0.25f;  // second harmonic against the stronger tone
constexpr float kMaxTwist = 6.31f;          // 8 dB, as an energy ratio
constexpr double kMaxDeviation = 0.025;     // relative frequency deviation
// Relative frequency change within a run: the weaker tone's phase is the
// noisier, so the stronger one must be the steadier.
constexpr double kMaxDriftStronger = 0.0075;
constexpr double kMaxDriftWeaker = 0.015;
constexpr double kMinToneDbm0 = -38;       // mean over the blocks of a run
constexpr double kMinBlockToneDbm0 = -48;  // in every block: keeps idle codes out
// A line sine at 0 dBm0 has this peak on the 16-bit scale (3.14 dB below
// full scale).
constexpr double kZeroDbm0Peak = 22850;

// sin and cos for the tables: Taylor series after reduction to [-pi, pi].
constexpr double Reduce(double x) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  while (x > std::numbers::pi) x -= kTwoPi;
  while (x < -std::numbers::pi) x += kTwoPi;
  return x;
}

constexpr double Sin(double x) {
  x = Reduce(x);
  double term = x, sum = x;
  for (int n = 1; n < 30; ++n) {
    term *= -x * x / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

constexpr double Cos(double x) { return Sin(x + std::numbers::pi / 2); }

constexpr double Omega(size_t filter) {
  const double hz = kToneHz[filter % kTones] * (filter < kTones ? 1 : 2);
  return 2 * std::numbers::pi * hz / kSampleRate;
}

template <typename T, size_t N, typename F>
constexpr std::array<T, N> Build(F f) {
  std::array<T, N> table{};
  for (size_t i = 0; i < N; ++i) table[i] = static_cast<T>(f(i));
  return table;
}

// Goertzel coefficients 2·cos(ω), and cos(ω), sin(ω) for the complex output.
alignas(64) constexpr auto kTwoCos = Build<float, kFilters>([](size_t k) { return 2 * Cos(Omega(k)); });
constexpr auto kCos = Build<float, kTones>([](size_t k) { return Cos(Omega(k)); });
constexpr auto kSin = Build<float, kTones>([](size_t k) { return Sin(Omega(k)); });
// e^(-jωB): removes the nominal phase advance over one block of B samples.
constexpr auto kBlockTurnRe = Build<float, kTones>([](size_t k) { return Cos(Omega(k) * kBlockLength); });
constexpr auto kBlockTurnIm = Build<float, kTones>([](size_t k) { return -Sin(Omega(k) * kBlockLength); });
// The largest phase deviation per block that stays within kMaxDeviation,
// and the largest change of the advance per block within a run for the
// weaker tone.
constexpr auto kMaxPhase = Build<float, kTones>([](size_t k) { return Omega(k) * kMaxDeviation * kBlockLength; });
constexpr auto kMaxPhaseDrift =
    Build<float, kTones>([](size_t k) { return Omega(k) * kMaxDriftWeaker * kBlockLength; });
constexpr float kStrongerDriftShare = kMaxDriftStronger / kMaxDriftWeaker;

// The energy a tone at an integer level in dBm0 leaves in a block's filter.
constexpr float ToneEnergy(double dBm0) {
  double amplitude = kZeroDbm0Peak;
  for (double db = 0; db > dBm0; db -= 1) amplitude /= 1.1220184543019633;  // 1 dB
  return static_cast<float>(amplitude * amplitude * kBlockLength / 2);
}
constexpr float kMinToneEnergy = ToneEnergy(kMinToneDbm0);
constexpr float kMinBlockToneEnergy = ToneEnergy(kMinBlockToneDbm0);

// A row's second harmonic is not checked with a column inside the main lobe
// of its filter (half the lobe: 8000 / 64 = 125 Hz).
constexpr bool HarmonicHidesColumn(size_t row, size_t column) {
  const double distance = 2 * kToneHz[row] - kToneHz[4 + column];
  return distance < kSampleRate / kBlockLength && distance > -kSampleRate / kBlockLength;
}

constexpr auto kAlawSamples = detail::Table<float>([](uint8_t b) { return float(AlawToLinear(b)); });
constexpr auto kUlawSamples = detail::Table<float>([](uint8_t b) { return float(UlawToLinear(b)); });

// Runs every filter of the bank over n samples, the filters in vector lanes
// (the 16 recursions are independent, so the processor overlaps them).
[[gnu::always_inline]] inline void AdvanceBank(const uint8_t* bytes, size_t n, const float* table,
                                               Detector::Bank& bank) {
  typedef float Lanes __attribute__((vector_size(64)));
  Lanes s1, s2, twoCos;
  __builtin_memcpy(&s1, bank.s1.data(), sizeof s1);
  __builtin_memcpy(&s2, bank.s2.data(), sizeof s2);
  __builtin_memcpy(&twoCos, kTwoCos.data(), sizeof twoCos);
  float energy = bank.energy;
  for (size_t i = 0; i < n; ++i) {
    const float x = table[bytes[i]];
    const Lanes s0 = twoCos * s1 + (x - s2);
    s2 = s1;
    s1 = s0;
    energy += x * x;
  }
  __builtin_memcpy(bank.s1.data(), &s1, sizeof s1);
  __builtin_memcpy(bank.s2.data(), &s2, sizeof s2);
  bank.energy = energy;
}

using AdvanceFn = void (*)(const uint8_t*, size_t, const float*, Detector::Bank&);

void AdvanceBaseline(const uint8_t* bytes, size_t n, const float* table, Detector::Bank& bank) {
  AdvanceBank(bytes, n, table, bank);
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx512f,fma"))) void AdvanceAvx512(const uint8_t* bytes, size_t n, const float* table,
                                                          Detector::Bank& bank) {
  AdvanceBank(bytes, n, table, bank);
}

__attribute__((target("avx2,fma"))) void AdvanceAvx2(const uint8_t* bytes, size_t n, const float* table,
                                                     Detector::Bank& bank) {
  AdvanceBank(bytes, n, table, bank);
}
#endif

AdvanceFn ChooseAdvance() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return AdvanceAvx512;
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return AdvanceAvx2;
#endif
  return AdvanceBaseline;
}

// Chosen at the first use, so no order of static initialisation matters.
AdvanceFn Advance() {
  static const AdvanceFn chosen = ChooseAdvance();
  return chosen;
}

size_t Strongest(const std::array<float, kFilters>& power, size_t first) {
  size_t best = first;
  for (size_t k = first + 1; k < first + 4; ++k)
    if (power[k] > power[best]) best = k;
  return best;
}

// Whether the summed block-to-block advance of a tone, less the nominal one,
// keeps its frequency within kMaxDeviation.
bool FrequencyWithin(std::complex<float> advance, size_t tone) {
  const std::complex<float> deviation = advance * std::complex<float>(kBlockTurnRe[tone], kBlockTurnIm[tone]);
  return std::abs(std::arg(deviation)) <= kMaxPhase[tone];
}

// Whether a tone kept its frequency from one advance to a later one: a glide
// through a DTMF frequency has the right mean but no steady frequency.
bool FrequencySteady(std::complex<float> first, std::complex<float> last, size_t tone, bool stronger) {
  const float limit = kMaxPhaseDrift[tone] * (stronger ? kStrongerDriftShare : 1.0f);
  return std::abs(std::arg(last * std::conj(first))) <= limit;
}

}  // namespace

void StandardDtmfDetector::Reset() {
  bank_ = {};
  filled_ = 0;
  previousTone_ = {};
  runKey_ = 0;
  runBlocks_ = 0;
  heldKey_ = 0;
  blocksWithoutHeld_ = 0;
}

void StandardDtmfDetector::Feed(std::span<const uint8_t> bytes, Law law, const KeyHandler& onKey) {
  const float* table = law == Law::Ulaw ? kUlawSamples.data() : kAlawSamples.data();
  const AdvanceFn advance = Advance();
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t n = std::min(bytes.size() - at, kBlockSamples - filled_);
    advance(&bytes[at], n, table, bank_);
    at += n;
    filled_ += n;
    if (filled_ == kBlockSamples) EndBlock(onKey, at);
  }
}

void StandardDtmfDetector::EndBlock(const KeyHandler& onKey, size_t offset) {
  Block block;
  for (size_t k = 0; k < kFilters; ++k) {
    const float s1 = bank_.s1[k], s2 = bank_.s2[k];
    // |Goertzel output|², scaled to the energy a tone leaves in the block.
    block.power[k] = (s1 * s1 + s2 * s2 - kTwoCos[k] * s1 * s2) * (2 / kBlockLength);
    if (k < kTones) block.tone[k] = {s1 - kCos[k] * s2, kSin[k] * s2};
  }
  Classify(block);
  bank_ = {};
  filled_ = 0;

  const char before = heldKey_;
  Track(block);
  previousTone_ = block.tone;
  if (heldKey_ != before && heldKey_ && onKey) onKey(heldKey_, offset);
}

void StandardDtmfDetector::Classify(Block& block) const {
  const auto& p = block.power;
  const size_t row = Strongest(p, 0), column = Strongest(p, 4);
  block.row = static_cast<int>(row);
  block.column = static_cast<int>(column);
  if (p[row] < kMinBlockToneEnergy || p[column] < kMinBlockToneEnergy) return;
  if (p[row] + p[column] < kMinPurity * bank_.energy) return;
  // Harmonics against the stronger tone: the stronger tone's sidelobes reach
  // the filters of the weaker one's harmonic.
  const float maxHarmonic = kMaxHarmonicShare * std::max(p[row], p[column]);
  if (p[kTones + column] > maxHarmonic) return;
  if (!HarmonicHidesColumn(row, column - 4) && p[kTones + row] > maxHarmonic) return;
  block.key = kKeys[row * 4 + column - 4];
}

// Follows runs of blocks holding one key, reports a run that passes, and
// ends the held key after blocks without it.
void StandardDtmfDetector::Track(const Block& block) {
  if (!block.key) {
    runKey_ = 0;
    runBlocks_ = 0;
  } else if (block.key != runKey_) {
    runKey_ = block.key;
    runBlocks_ = 1;
    runRow_ = block.row;
    runColumn_ = block.column;
    runRowPower_ = block.power[runRow_];
    runColumnPower_ = block.power[runColumn_];
    runRowAdvance_ = runColumnAdvance_ = {};
  } else {
    ++runBlocks_;
    runRowPower_ += block.power[runRow_];
    runColumnPower_ += block.power[runColumn_];
    lastRowAdvance_ = block.tone[runRow_] * std::conj(previousTone_[runRow_]);
    lastColumnAdvance_ = block.tone[runColumn_] * std::conj(previousTone_[runColumn_]);
    if (runBlocks_ == 2) {
      firstRowAdvance_ = lastRowAdvance_;
      firstColumnAdvance_ = lastColumnAdvance_;
    }
    runRowAdvance_ += lastRowAdvance_;
    runColumnAdvance_ += lastColumnAdvance_;
  }

  if (heldKey_) {
    blocksWithoutHeld_ = block.key == heldKey_ ? 0 : blocksWithoutHeld_ + 1;
    if (blocksWithoutHeld_ >= kBlocksToEnd) heldKey_ = 0;
  }
  if (runKey_ && runKey_ != heldKey_ && RunPasses()) {
    heldKey_ = runKey_;
    blocksWithoutHeld_ = 0;
  }
}

bool StandardDtmfDetector::RunPasses() const {
  if (runBlocks_ < kBlocksToStart) return false;
  const float minRunEnergy = kMinToneEnergy * static_cast<float>(runBlocks_);
  if (runRowPower_ < minRunEnergy || runColumnPower_ < minRunEnergy) return false;
  if (runRowPower_ > kMaxTwist * runColumnPower_ || runColumnPower_ > kMaxTwist * runRowPower_) return false;
  return FrequencyWithin(runRowAdvance_, runRow_) && FrequencyWithin(runColumnAdvance_, runColumn_) &&
         FrequencySteady(firstRowAdvance_, lastRowAdvance_, runRow_, runRowPower_ >= runColumnPower_) &&
         FrequencySteady(firstColumnAdvance_, lastColumnAdvance_, runColumn_, runColumnPower_ > runRowPower_);
}

}  // namespace parlavo::audio
