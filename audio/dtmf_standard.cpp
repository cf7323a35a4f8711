#include "audio/dtmf_standard.h"

#include <algorithm>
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
// The change of a tone's frequency over the last blocks of a run, beyond
// what the noise in them explains (in its standard deviations).
constexpr double kMaxDriftHz = 4;
constexpr float kDriftNoiseDeviations = 3;
// The noise of the last blocks against the energy of the pair: 11 dB below
// it, so the tolerated noise (15 dB below) passes with room to spare.
constexpr float kMaxNoiseShare = 0.08f;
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
// and the largest change of the advance per block for kMaxDriftHz.
constexpr auto kMaxPhase = Build<float, kTones>([](size_t k) { return Omega(k) * kMaxDeviation * kBlockLength; });
constexpr float kMaxPhaseDrift = 2 * std::numbers::pi * kMaxDriftHz * kBlockLength / kSampleRate;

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

// Drops the oldest value of a window and appends `value`.
template <typename T, size_t N>
void ShiftIn(std::array<T, N>& window, T value) {
  std::copy(window.begin() + 1, window.end(), window.begin());
  window.back() = value;
}

// The phase deviation per block of a tone's summed block-to-block advances
// from the nominal advance.
float PhaseDeviation(std::complex<float> advance, size_t tone) {
  return std::arg(advance * std::complex<float>(kBlockTurnRe[tone], kBlockTurnIm[tone]));
}

// Σ e^(jθn) over the n of one block.
std::complex<double> BlockSum(double theta) {
  const double half = std::sin(theta / 2);
  if (std::abs(half) < 1e-12) return kBlockLength;
  return std::polar(std::sin(kBlockLength * theta / 2) / half, theta * (kBlockLength - 1) / 2);
}

// Σ x[n]·e^(-jωn) over the block, from a filter's state.
std::complex<double> FilterSum(const Detector::Bank& bank, size_t k) {
  const std::complex<double> output(bank.s1[k] - kCos[k] * bank.s2[k], kSin[k] * bank.s2[k]);
  return output * std::polar(1.0, -Omega(k) * (kBlockLength - 1));
}

// The share of a tone's energy that a filter's nominal frequency misses when
// the tone lies `deviation` radians per sample off it.
double OffFrequencyLoss(double deviation) {
  const double half = std::sin(deviation / 2);
  if (std::abs(half) < 1e-9) return 0;
  const double kept = std::sin(deviation * kBlockLength / 2) / (kBlockLength * half);
  return 1 - kept * kept;
}

}  // namespace

// The least-squares fit of two sines at the nominal frequencies of a row and
// a column to the block: each tone's complex amplitude (phase at the block's
// first sample) without its leakage into the other's filter or from its own
// mirror frequency, which would make its phase ripple from block to block.
// The normal equations are solved by iteration; the leakage is small
// (under 0.2 of a tone), so four rounds leave no error of note.
StandardDtmfDetector::Pair StandardDtmfDetector::SeparatePair(const Bank& bank, size_t row, size_t column) {
  using Cd = std::complex<double>;
  const double wr = Omega(row), wc = Omega(column);
  const Cd xr = FilterSum(bank, row), xc = FilterSum(bank, column);
  const Cd rowMirror = BlockSum(-2 * wr), columnMirror = BlockSum(-2 * wc);
  const Cd columnIntoRow = BlockSum(wc - wr), columnMirrorIntoRow = BlockSum(-wc - wr);
  const Cd rowIntoColumn = BlockSum(wr - wc), rowMirrorIntoColumn = BlockSum(-wr - wc);
  Cd ar = 2.0 * xr / double(kBlockLength), ac = 2.0 * xc / double(kBlockLength);
  for (int round = 0; round < 4; ++round) {
    ar = (2.0 * xr - std::conj(ar) * rowMirror - ac * columnIntoRow - std::conj(ac) * columnMirrorIntoRow) /
         double(kBlockLength);
    ac = (2.0 * xc - std::conj(ac) * columnMirror - ar * rowIntoColumn - std::conj(ar) * rowMirrorIntoColumn) /
         double(kBlockLength);
  }
  // The fitted signal's energy is Re(a·X*) summed over the two tones.
  const double fitted = std::real(ar * std::conj(xr)) + std::real(ac * std::conj(xc));
  return {Complex(ar), Complex(ac), static_cast<float>(std::norm(ar) * kBlockLength / 2),
          static_cast<float>(std::norm(ac) * kBlockLength / 2), std::max(0.0f, bank.energy - float(fitted))};
}

void StandardDtmfDetector::Reset() {
  bank_ = {};
  filled_ = 0;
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
  }
  Classify(block);
  if (block.key) block.pair = SeparatePair(bank_, block.row, block.column);
  bank_ = {};
  filled_ = 0;

  const char before = heldKey_;
  Track(block);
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
    rowWindow_.Start(block.pair.row, block.pair.rowEnergy);
    columnWindow_.Start(block.pair.column, block.pair.columnEnergy);
    unexplained_ = {};
  } else {
    ++runBlocks_;
    runRowPower_ += block.power[runRow_];
    runColumnPower_ += block.power[runColumn_];
    rowWindow_.Add(block.pair.row, block.pair.rowEnergy);
    columnWindow_.Add(block.pair.column, block.pair.columnEnergy);
  }
  if (block.key) ShiftIn(unexplained_, block.pair.unexplained);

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
  // The noise of the last blocks: what the fit leaves unexplained, less what
  // the tones' own distance from the nominal frequencies explains. Louder
  // noise is other sound (a note's harmonics, the other notes of a chord, a
  // glide's own sweep), which would widen the steadiness allowance as if it
  // were noise at the tones' frequencies: such a run is no tone pair.
  float noise = 0;
  for (float energy : unexplained_) noise += energy;
  noise -= rowWindow_.OffFrequencyEnergy(runRow_) + columnWindow_.OffFrequencyEnergy(runColumn_);
  noise = std::max(noise, 0.0f);
  if (noise > kMaxNoiseShare * (rowWindow_.Energy() + columnWindow_.Energy())) return false;
  return rowWindow_.Steady(runRow_, noise) && columnWindow_.Steady(runColumn_, noise);
}

void StandardDtmfDetector::ToneWindow::Start(Complex tone, float energy) {
  *this = {};
  previous = tone;
  ShiftIn(energies, energy);
}

void StandardDtmfDetector::ToneWindow::Add(Complex tone, float energy) {
  const Complex advance = tone * std::conj(previous);
  if (runAdvances++ == 0) firstAdvance = advance;
  runAdvance += advance;
  ShiftIn(advances, advance);
  ShiftIn(energies, energy);
  previous = tone;
}

float StandardDtmfDetector::ToneWindow::Energy() const {
  float energy = 0;
  for (float e : energies) energy += e;
  return energy;
}

float StandardDtmfDetector::ToneWindow::OffFrequencyEnergy(size_t tone) const {
  const double loss = OffFrequencyLoss(PhaseDeviation(advances[0] + advances[1] + advances[2], tone) / kBlockLength);
  return static_cast<float>(Energy() * loss / (1 - std::min(loss, 0.9)));
}

// The mean frequency, over the last blocks and over the whole run, within
// kMaxDeviation; and its change from the first to the last advance of the
// last blocks, and of the whole run, within kMaxDriftHz and what the noise
// explains: the phase of a tone in a block of B samples with energy E in
// noise of energy N wanders by sqrt(N / (E·B)) radians, so the difference of
// two advances by twice that.
bool StandardDtmfDetector::ToneWindow::Steady(size_t tone, float noise) const {
  if (std::abs(PhaseDeviation(advances[0] + advances[1] + advances[2], tone)) > kMaxPhase[tone]) return false;
  if (std::abs(PhaseDeviation(runAdvance, tone)) > kMaxPhase[tone]) return false;
  const float limit =
      kMaxPhaseDrift + kDriftNoiseDeviations * 2 * std::sqrt(noise / (std::max(Energy(), 1.0f) * kBlockLength));
  return std::abs(std::arg(advances[2] * std::conj(advances[0]))) <= limit &&
         std::abs(std::arg(advances[2] * std::conj(firstAdvance))) <= limit;
}

}  // namespace parlavo::audio
