/*
 * Measures each fed block's activity as the sum of neighbouring byte differences and counts
 * consecutive silent bytes, firing once after Reset when their whole seconds pass the limit.
 */
#include "engine/silence.h"

#include <cstdlib>

namespace parlavo::engine {
namespace {

int64_t Activity(std::span<const uint8_t> block) {
  int64_t sum = 0;
  for (size_t i = 1; i < block.size(); ++i) sum += std::abs(int(block[i]) - int(block[i - 1]));
  return sum;
}

}  // namespace

void SilenceDetector::Reset(int limitSeconds, int border) {
  silentBytes_ = 0;
  limitSeconds_ = limitSeconds;
  threshold_ = int64_t{border} * kBorderScale;
  fired_ = false;
}

bool SilenceDetector::Feed(std::span<const uint8_t> block) {
  if (Activity(block) < threshold_)
    silentBytes_ += static_cast<int64_t>(block.size());
  else
    silentBytes_ = 0;
  // Integer division: with limit 3, 24576 silent bytes give 3 and stay quiet, so firing needs
  // 32768.
  if (fired_ || silentBytes_ / kBytesPerSecond <= limitSeconds_) return false;
  fired_ = true;
  return true;
}

}  // namespace parlavo::engine
