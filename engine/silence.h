#pragma once
// Silence detector on received line bytes. Activity of a block is the sum of
// the absolute differences of neighbouring bytes taken as unsigned values
// (no decoding); a block below the threshold adds its length to the silent
// count, any other block clears it. The detector fires once per call, at the
// first block after which the silent count, in 8192-byte seconds, exceeds
// the limit. The engine feeds it received audio in windows of
// kRxWindowBytes (answer.h), so a window is the block it judges.

#include <cstdint>
#include <span>

namespace parlavo::engine {

class SilenceDetector {
 public:
  static constexpr int64_t kBytesPerSecond = 8192;
  static constexpr int64_t kBorderScale = 2048;

  // Starts a call: limit in seconds (0 never fires), threshold border x 2048.
  void Reset(int limitSeconds, int border);
  // Returns true for the one block at which the detector fires.
  bool Feed(std::span<const uint8_t> block);

 private:
  int64_t silentBytes_ = 0;
  int64_t limitSeconds_ = 0;
  int64_t threshold_ = 0;
  bool fired_ = false;
};

}  // namespace parlavo::engine
