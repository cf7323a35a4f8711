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
// blocks, each tone's mean level is above -38 dBm0, the twist stays within
// 8 dB, and the phase advance of each tone from block to block puts its
// frequency within 2.5 % of the nominal one and steady (from the first to
// the last advance) within 0.75 % for the stronger tone and 1.5 % for the
// weaker, noisier one: a glide through a DTMF frequency is no tone. A key
// ends after three blocks (24 ms) without it. Samples are floats; the filter
// bank runs in vector lanes, the widest the processor has, chosen once.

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
  // The outcome of one block: the key it holds (0 for none) and what the run
  // checks need of it.
  struct Block {
    char key = 0;
    int row = 0, column = 0;
    std::array<float, kFilters> power{};  // tone energy caught by each filter
    std::array<Complex, kTones> tone{};   // complex output of each tone filter
  };

  void EndBlock(const KeyHandler& onKey, size_t offset);
  void Classify(Block& block) const;
  void Track(const Block& block);
  bool RunPasses() const;

  Bank bank_;
  size_t filled_ = 0;  // samples of the current block
  std::array<Complex, kTones> previousTone_{};
  char runKey_ = 0;  // key held by the latest blocks in a row
  int runBlocks_ = 0;
  float runRowPower_ = 0, runColumnPower_ = 0;
  Complex runRowAdvance_, runColumnAdvance_;  // summed block-to-block phase advances
  Complex firstRowAdvance_, firstColumnAdvance_, lastRowAdvance_, lastColumnAdvance_;
  int runRow_ = 0, runColumn_ = 0;
  char heldKey_ = 0;  // reported and not yet ended
  int blocksWithoutHeld_ = 0;
};

}  // namespace parlavo::audio
