#pragma once
// DTMF detector built for the acceptance ranges of the telephone standards,
// with decisions taken on energy ratios rather than absolute energies, so it
// works alike for loud and quiet callers. Line audio (A-law line bytes or
// µ-law codes) at 8000 samples per second, fed in blocks of any size; the
// detector keeps its own frames across blocks.
//
// Acceptance, for each of the 16 keys of "123A456B789C*0#D":
// - reported once per press for tone levels of -3 to -30 dBm0 (the stronger
//   tone; the weaker one may lie up to 6 dB below it);
// - twist: up to 6 dB either way accepted, 10 dB rejected (limit 8 dB);
// - frequency deviation: up to ±1.5 % accepted, ±3.5 % rejected (limit 2.5 %);
// - duration: tones of 40 ms or more accepted, 20 ms or less rejected;
// - presses separated by 40 ms of pause are two presses; a break of up to
//   10 ms inside a press does not split it;
// - white noise 15 dB below the power of the tone pair is tolerated;
// - a tone whose mean level over the press is below -38 dBm0 counts as
//   absent, so nothing below -40 dBm0.
//
// How: Goertzel filters over blocks of 64 samples (8 ms) at the eight DTMF
// frequencies and at their second harmonics, and each block's total energy.
// A block holds a key when the strongest row tone and the strongest column
// tone together hold at least 75 % of the block's energy, each lies above
// -48 dBm0 and each second harmonic holds under a quarter of the stronger
// tone's energy (a row's harmonic is not checked where the key's column lies
// within the main lobe of its filter: the column would be taken for it).
// A key is reported when four blocks in a row hold it (32 ms) and, over those
// blocks, each tone's mean level is above -38 dBm0 and the twist stays within
// 8 dB; the noise of the last four blocks (what the two tones fitted to them
// leave, less what their distance from the nominal frequencies explains) lies
// 11 dB or more below the pair; and, over the last four blocks and over the
// whole run, the phase advance of each tone from block to block puts its
// frequency within 2.5 % of the nominal one, steady from the first to the
// last advance within 4 Hz plus three standard deviations of what that noise
// explains. For the phases the two tones are fitted to each block together
// (least squares at the nominal frequencies), so neither one's leakage into
// the other's filter makes its phase ripple. So a sine gliding at 0.5 kHz/s
// or faster through a DTMF frequency, while a tone of the other group holds,
// is no key (in noise 15 dB below the tones the allowance grows to about
// 10 Hz); nor is a note rich in harmonics whose fundamental and second
// harmonic glide near a row and a column (keys 2, 6 and C), nor two notes of
// a chord with other notes sounding: what lies beyond the pair is no noise
// at the tones' frequencies and buys no allowance.
// A key ends after three blocks (24 ms) without it. Samples are floats; the
// filter bank runs in vector lanes, the widest the processor has, chosen once.

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <span>

#include "audio/dtmf.h"

namespace parlavo::audio {

class StandardDtmfDetector {
 public:
  static constexpr size_t kBlockSamples = 64;
  static constexpr int kBlocksToStart = 4;
  static constexpr int kBlocksToEnd = 3;
  // Eight tone filters (rows 697, 770, 852, 941 Hz, columns 1209, 1336,
  // 1477, 1633 Hz), then their second harmonics in the same order.
  static constexpr size_t kFilters = 16;
  static constexpr size_t kTones = 8;

  // Called synchronously for each new key with the byte offset, within the
  // fed block, just past the sample that completed the key.
  using KeyHandler = DtmfDetector::KeyHandler;

  // The filters' running state; lanes are filters.
  struct Bank {
    alignas(64) std::array<float, kFilters> s1{};
    alignas(64) std::array<float, kFilters> s2{};
    float energy = 0;  // sum of the squared samples
  };

  StandardDtmfDetector() { Reset(); }
  // Back to silence: no partial block, no key in progress or held.
  void Reset();
  // Analyses received bytes; keys are reported before Feed returns.
  void Feed(std::span<const uint8_t> bytes, Law law, const KeyHandler& onKey);

 private:
  using Complex = std::complex<float>;
  // The two tones of a block holding a key, fitted to it: complex amplitudes,
  // their energies and the block's energy the fit leaves unexplained.
  struct Pair {
    Complex row, column;
    float rowEnergy = 0, columnEnergy = 0, unexplained = 0;
  };
  // The outcome of one block: the key it holds (0 for none) and what the run
  // checks need of it.
  struct Block {
    char key = 0;
    int row = 0, column = 0;
    std::array<float, kFilters> power{};  // tone energy caught by each filter
    Pair pair;                            // with a key only
  };
  // One tone over the last blocks of a run: its latest amplitude, its last
  // three block-to-block phase advances and its last four energies (oldest
  // first); and over the whole run its first advance and their sum.
  struct ToneWindow {
    Complex previous;
    Complex firstAdvance, runAdvance;
    int runAdvances = 0;
    std::array<Complex, kBlocksToStart - 1> advances{};
    std::array<float, kBlocksToStart> energies{};

    void Start(Complex tone, float energy);
    void Add(Complex tone, float energy);
    float Energy() const;  // of the last four blocks
    // The energy the filter at the nominal frequency misses of the tone.
    float OffFrequencyEnergy(size_t tone) const;
    bool Steady(size_t tone, float noise) const;
  };

  static Pair SeparatePair(const Bank& bank, size_t row, size_t column);
  void EndBlock(const KeyHandler& onKey, size_t offset);
  void Classify(Block& block) const;
  void Track(const Block& block);
  bool RunPasses() const;

  Bank bank_;
  size_t filled_ = 0;  // samples of the current block
  char runKey_ = 0;    // key held by the latest blocks in a row
  int runBlocks_ = 0;
  float runRowPower_ = 0, runColumnPower_ = 0;
  ToneWindow rowWindow_, columnWindow_;
  std::array<float, kBlocksToStart> unexplained_{};  // by the fits of the last blocks
  int runRow_ = 0, runColumn_ = 0;
  char heldKey_ = 0;  // reported and not yet ended
  int blocksWithoutHeld_ = 0;
};

}  // namespace parlavo::audio
