#pragma once
// DTMF detector: a fixed-point Goertzel bank over frames of 205 samples at
// 8000 Hz (25.6 ms) watching the eight DTMF frequencies and their second
// harmonics. A key is reported once, at the first frame in which exactly two
// frequencies, one row and one column, exceed the upper threshold with their
// harmonics below the lower one, and not again until a frame without a key.
// Every fed block starts a new frame; fewer than 205 samples left at the end
// of a block are dropped.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace parlavo::audio {

enum class Law { Alaw, Ulaw };

struct DtmfThresholds {
  int32_t upBorder = 50000;    // energy a tone must exceed
  int32_t downBorder = 13000;  // energy its second harmonic must stay below
};

class DtmfDetector {
 public:
  static constexpr size_t kFrameSamples = 205;
  static constexpr size_t kFilters = 16;
  // Goertzel energy of each filter: k even is a DTMF frequency, k + 1 its
  // second harmonic.
  using Energies = std::array<int32_t, kFilters>;
  // Called synchronously for each new key with the byte offset, within the
  // fed block, of the frame that reported it.
  using KeyHandler = std::function<void(char key, size_t frameOffset)>;

  void SetThresholds(const DtmfThresholds& thresholds) { thresholds_ = thresholds; }
  // Analyses one received block of line bytes (A-law) or µ-law codes.
  void Feed(std::span<const uint8_t> block, Law law, const KeyHandler& onKey);
  // The "key present in the last frame" mark.
  bool KeyPresent() const { return keyPresent_; }

  // The sample a received byte stands for, as the filters see it.
  static int32_t ConvertSample(uint8_t byte, Law law);
  // The energies of every whole frame of a block, as Feed computes them.
  // Products are exact (as if widened to 64 bits), so results equal plain
  // 32-bit arithmetic wherever that does not overflow; every value stays
  // within 32 bits for any input.
  static std::vector<Energies> FrameEnergies(std::span<const uint8_t> block, Law law);

 private:
  // Applies the decision to one frame's energies; returns the new key or 0.
  char Decide(const Energies& energies);

  DtmfThresholds thresholds_;
  bool keyPresent_ = false;
};

}  // namespace parlavo::audio
