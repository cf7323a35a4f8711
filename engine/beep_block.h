#pragma once
// The beep block: 1024 line bytes (128 ms) of the two tones 852 Hz and
// 1477 Hz together (the DTMF tone of key 9), each with a peak amplitude of
// 4600 on the 16-bit scale. It follows the welcome text and separates the
// calls in remote playback.

#include <array>
#include <cstddef>
#include <cstdint>

namespace parlavo::engine {

inline constexpr size_t kBeepBlockBytes = 1024;
inline constexpr double kBeepLowHz = 852.0;
inline constexpr double kBeepHighHz = 1477.0;
inline constexpr double kBeepAmplitude = 4600.0;

// The block, generated once on first use.
const std::array<uint8_t, kBeepBlockBytes>& BeepBlock();

}  // namespace parlavo::engine
