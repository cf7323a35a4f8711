/*
 * Computes the filter dot products declared in dot_kernels.h in one scalar and three x86 vector
 * forms, all giving the same wrapped 32-bit result. Each form sums x·low, then adds the x·high sum
 * shifted left by 16, since c = low + 65536·high. The vector loops take 16 or 32 taps per pass
 * with no tail, so taps must be a multiple of kKernelBlock. The AVX2 and AVX-512 forms use
 * instructions that CpuHasAvx2 and CpuHasAvx512 test for.
 */
#include "audio/dot_kernels.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace parlavo::audio::detail {

namespace {

uint32_t SumScalar(const int16_t* x, const int16_t* c, int taps) {
  uint32_t acc = 0;
  // The casts sign-extend before the unsigned multiply, so each product and the sum wrap to the
  // signed result modulo 2^32 without signed overflow.
  for (int k = 0; k < taps; ++k) acc += static_cast<uint32_t>(c[k]) * static_cast<uint32_t>(x[k]);
  return acc;
}

}  // namespace

int32_t DotScalar(const int16_t* x, const int16_t* low, const int16_t* high, int taps) {
  // Example: c = 70000 gives low 4464 and high 1; with x = 2 the sums are 8928 and 2 << 16 =
  // 131072, together 140000.
  const uint32_t acc = SumScalar(x, low, taps) + (high ? SumScalar(x, high, taps) << 16 : 0u);
  return static_cast<int32_t>(acc);
}

#if defined(__x86_64__)

namespace {

// Σ x·c over 16-bit pairs; pmaddwd's one overflowing case (two products of
// -32768·-32768) wraps to the right value modulo 2^32.
__m128i SumSse2(const int16_t* x, const int16_t* c, int taps) {
  __m128i a = _mm_setzero_si128(), b = _mm_setzero_si128();
  // Two accumulators of four 32-bit lanes each cover 16 taps per pass.
  for (int k = 0; k < taps; k += 16) {
    const auto* xv = reinterpret_cast<const __m128i*>(x + k);
    const auto* cv = reinterpret_cast<const __m128i*>(c + k);
    a = _mm_add_epi32(a, _mm_madd_epi16(_mm_loadu_si128(xv), _mm_loadu_si128(cv)));
    b = _mm_add_epi32(b, _mm_madd_epi16(_mm_loadu_si128(xv + 1), _mm_loadu_si128(cv + 1)));
  }
  return _mm_add_epi32(a, b);
}

int32_t HorizontalSum(__m128i v) {
  // Swapping the 64-bit halves, then neighbouring lanes, leaves the total of all four lanes in
  // lane 0.
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
  return _mm_cvtsi128_si32(v);
}

__attribute__((target("avx2"))) __m256i SumAvx2(const int16_t* x, const int16_t* c, int taps) {
  __m256i acc = _mm256_setzero_si256();
  for (int k = 0; k < taps; k += 16) {
    const __m256i xv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + k));
    const __m256i cv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(c + k));
    acc = _mm256_add_epi32(acc, _mm256_madd_epi16(xv, cv));
  }
  return acc;
}

__attribute__((target("avx512bw"))) __m512i SumAvx512(const int16_t* x, const int16_t* c, int taps) {
  __m512i acc = _mm512_setzero_si512();
  // At 32 taps per pass, this loop is why taps must be a multiple of kKernelBlock.
  for (int k = 0; k < taps; k += 32)
    acc = _mm512_add_epi32(acc, _mm512_madd_epi16(_mm512_loadu_si512(x + k), _mm512_loadu_si512(c + k)));
  return acc;
}

}  // namespace

int32_t DotSse2(const int16_t* x, const int16_t* low, const int16_t* high, int taps) {
  __m128i acc = SumSse2(x, low, taps);
  // Shifting each lane before the lane sum equals shifting the total, modulo 2^32.
  if (high) acc = _mm_add_epi32(acc, _mm_slli_epi32(SumSse2(x, high, taps), 16));
  return HorizontalSum(acc);
}

__attribute__((target("avx2"))) int32_t DotAvx2(const int16_t* x, const int16_t* low, const int16_t* high, int taps) {
  __m256i acc = SumAvx2(x, low, taps);
  if (high) acc = _mm256_add_epi32(acc, _mm256_slli_epi32(SumAvx2(x, high, taps), 16));
  // Folds the upper 128 bits onto the lower before the four-lane sum.
  return HorizontalSum(_mm_add_epi32(_mm256_castsi256_si128(acc), _mm256_extracti128_si256(acc, 1)));
}

// The shift and the lane sum use plain vector operations: GCC 12's
// intrinsics for them warn about their own undefined fill values.
__attribute__((target("avx512bw"))) int32_t DotAvx512(const int16_t* x, const int16_t* low, const int16_t* high,
                                                      int taps) {
  using Lanes = uint32_t __attribute__((vector_size(64)));
  Lanes acc = reinterpret_cast<Lanes>(SumAvx512(x, low, taps));
  if (high) acc += reinterpret_cast<Lanes>(SumAvx512(x, high, taps)) << 16;
  uint32_t sum = 0;
  for (int i = 0; i < 16; ++i) sum += acc[i];
  return static_cast<int32_t>(sum);
}

bool CpuHasAvx2() { return __builtin_cpu_supports("avx2"); }
bool CpuHasAvx512() { return __builtin_cpu_supports("avx512bw"); }

#endif

}  // namespace parlavo::audio::detail
