/*
 * Builds the beep block once: each byte is one 8 kHz sample of the two tones added together,
 * converted to A-law and then bit-reversed, and BeepBlock returns that same array on every call.
 */
#include "engine/beep_block.h"

#include <cmath>
#include <numbers>

#include "audio/g711.h"

namespace parlavo::engine {
namespace {

constexpr double kSampleRate = 8000.0;

std::array<uint8_t, kBeepBlockBytes> MakeBeepBlock() {
  std::array<uint8_t, kBeepBlockBytes> block{};
  for (size_t i = 0; i < block.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Each sine peaks at 4600, so their sum stays within ±9200, well inside the 16-bit range that
    // LinearToAlaw is given.
    const double v = kBeepAmplitude * (std::sin(2 * std::numbers::pi * kBeepLowHz * t) +
                                       std::sin(2 * std::numbers::pi * kBeepHighHz * t));
    block[i] = audio::ReverseBits(audio::LinearToAlaw(static_cast<int>(std::lround(v))));
  }
  return block;
}

}  // namespace

const std::array<uint8_t, kBeepBlockBytes>& BeepBlock() {
  static const std::array<uint8_t, kBeepBlockBytes> block = MakeBeepBlock();
  return block;
}

}  // namespace parlavo::engine
