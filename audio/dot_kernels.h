#pragma once
// Dot products of the polyphase filter: Σ c[k]·x[k] over `taps` samples in
// 32-bit arithmetic that wraps, with each coefficient given as its signed low
// half and its upper half, c = low + 65536·high. With the halves as 16-bit
// values a vector multiply-add of 16-bit pairs computes the sum exactly
// modulo 2^32. `high` may be null when every upper half is 0. `taps` is a
// multiple of kKernelBlock; x, low and high hold that many values.

#include <cstdint>

namespace parlavo::audio::detail {

inline constexpr int kKernelBlock = 32;

using DotFunction = int32_t (*)(const int16_t* x, const int16_t* low, const int16_t* high, int taps);

int32_t DotScalar(const int16_t* x, const int16_t* low, const int16_t* high, int taps);
#if defined(__x86_64__)
int32_t DotSse2(const int16_t* x, const int16_t* low, const int16_t* high, int taps);
int32_t DotAvx2(const int16_t* x, const int16_t* low, const int16_t* high, int taps);
int32_t DotAvx512(const int16_t* x, const int16_t* low, const int16_t* high, int taps);
bool CpuHasAvx2();
bool CpuHasAvx512();
#endif

}  // namespace parlavo::audio::detail
