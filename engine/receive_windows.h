#pragma once
// Cuts received audio into windows of kRxWindowBytes (2048 bytes, 256 ms)
// for the detectors that watch it, whatever block size the line delivers:
// a block that leaves a window partial keeps its bytes until the next block
// completes it; a block longer than a window gives several windows and keeps
// the rest. A 2048-byte block that starts a window is passed on as it is,
// without a copy. One instance per line; Reset at the start of each call.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/answer.h"

namespace parlavo::engine {

class ReceiveWindows {
 public:
  static constexpr size_t kWindowBytes = kRxWindowBytes;

  // Drops a partial window: the next block starts a new one.
  void Reset() { fill_ = 0; }

  // Calls onWindow(std::span<const uint8_t>) for every window `block`
  // completes, in order.
  template <typename OnWindow>
  void Feed(std::span<const uint8_t> block, OnWindow&& onWindow) {
    if (fill_ > 0) {
      const size_t take = std::min(block.size(), kWindowBytes - fill_);
      std::copy_n(block.begin(), take, partial_.begin() + fill_);
      fill_ += take;
      block = block.subspan(take);
      if (fill_ < kWindowBytes) return;
      fill_ = 0;
      onWindow(std::span<const uint8_t>(partial_));
    }
    for (; block.size() >= kWindowBytes; block = block.subspan(kWindowBytes)) onWindow(block.first(kWindowBytes));
    std::copy(block.begin(), block.end(), partial_.begin());
    fill_ = block.size();
  }

 private:
  std::array<uint8_t, kWindowBytes> partial_{};
  size_t fill_ = 0;
};

}  // namespace parlavo::engine
