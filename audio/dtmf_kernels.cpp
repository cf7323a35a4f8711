#include "audio/dtmf_kernels.h"

#include <cstring>

namespace parlavo::audio::dtmf {
namespace {

// 2·cos(2π·m/205) in units of 1/32768 for the bins of the eight DTMF
// frequencies (even k) and of their second harmonics (odd k).
constexpr std::array<int32_t, kFilters> kCoefficients = {
    55812, 29528, 53603, 24032, 51193, 14443, 48590, 6517, 38113, -21204, 33057, -32186, 25889, -45081, 18332, -55279,
};

// ((s1·s1) >> 9) − ((((w·s1) >> 15)·s2) >> 9) + ((s2·s2) >> 9), products in
// 64 bits; the result fits 32 bits because |s1|, |s2| < 2^18.
inline int32_t Energy(int64_t w, int64_t s1, int64_t s2) {
  return static_cast<int32_t>(((s1 * s1) >> 9) - ((((w * s1) >> 15) * s2) >> 9) + ((s2 * s2) >> 9));
}

// Runs the recursion s0 = ((w·s1) >> 15) + x − s2 of all 16 filters over
// Frames consecutive frames at once, the filters in vectors of VectorBytes,
// so that the processor overlaps independent recursions instead of waiting
// on one multiply after another. The product w·s1 can exceed 32 bits, so it
// is split at bit 15 of s1: w·(s1 >> 15) + ((w·(s1 & 0x7FFF)) >> 15) is the
// same floor value, and each part fits 32 bits (|w| < 2^16, |s1| < 2^18).
template <size_t VectorBytes, size_t Frames>
[[gnu::always_inline]] inline void AnalyseFrames(const uint8_t* bytes, const int32_t* table, Energies* out) {
  typedef int32_t Lanes __attribute__((vector_size(VectorBytes)));
  constexpr size_t kVectors = sizeof(Energies) / VectorBytes;
  Lanes w[kVectors];
  std::memcpy(w, kCoefficients.data(), sizeof w);
  Lanes s1[Frames][kVectors] = {}, s2[Frames][kVectors] = {};
  for (size_t i = 0; i < kFrameSamples; ++i) {
    for (size_t f = 0; f < Frames; ++f) {
      const int32_t x = table[bytes[f * kFrameSamples + i]];
      for (size_t v = 0; v < kVectors; ++v) {
        const Lanes rest = w[v] * (s1[f][v] >> 15) + x - s2[f][v];
        s2[f][v] = s1[f][v];
        s1[f][v] = ((w[v] * (s1[f][v] & 0x7FFF)) >> 15) + rest;
      }
    }
  }
  for (size_t f = 0; f < Frames; ++f) {
    int32_t last[kFilters], previous[kFilters];
    std::memcpy(last, s1[f], sizeof last);
    std::memcpy(previous, s2[f], sizeof previous);
    for (size_t k = 0; k < kFilters; ++k) out[f][k] = Energy(kCoefficients[k], last[k], previous[k]);
  }
}

// Groups of Frames, then the rest in ever smaller groups.
template <size_t VectorBytes, size_t Frames>
[[gnu::always_inline]] inline void AnalyseInGroups(const uint8_t* bytes, size_t frames, const int32_t* table,
                                                   Energies* out) {
  for (; frames >= Frames; frames -= Frames, bytes += Frames * kFrameSamples, out += Frames)
    AnalyseFrames<VectorBytes, Frames>(bytes, table, out);
  if constexpr (Frames > 1) AnalyseInGroups<VectorBytes, Frames - 1>(bytes, frames, table, out);
}

// Group sizes keep every recursion of a group in registers.
void AnalyseBaseline(const uint8_t* bytes, size_t frames, const int32_t* table, Energies* out) {
  AnalyseInGroups<16, 1>(bytes, frames, table, out);
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx512f"))) void AnalyseAvx512(const uint8_t* bytes, size_t frames, const int32_t* table,
                                                      Energies* out) {
  AnalyseInGroups<64, 4>(bytes, frames, table, out);
}

__attribute__((target("avx2"))) void AnalyseAvx2(const uint8_t* bytes, size_t frames, const int32_t* table,
                                                 Energies* out) {
  AnalyseInGroups<32, 2>(bytes, frames, table, out);
}

__attribute__((target("sse4.1"))) void AnalyseSse41(const uint8_t* bytes, size_t frames, const int32_t* table,
                                                    Energies* out) {
  AnalyseInGroups<16, 1>(bytes, frames, table, out);
}
#endif

}  // namespace

std::vector<Kernel> AvailableKernels() {
  std::vector<Kernel> kernels;
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) kernels.push_back({"avx512f", AnalyseAvx512});
  if (__builtin_cpu_supports("avx2")) kernels.push_back({"avx2", AnalyseAvx2});
  if (__builtin_cpu_supports("sse4.1")) kernels.push_back({"sse4.1", AnalyseSse41});
#endif
  kernels.push_back({"baseline", AnalyseBaseline});
  return kernels;
}

AnalyseFn BestKernel() {
  static const AnalyseFn best = AvailableKernels().front().analyse;
  return best;
}

}  // namespace parlavo::audio::dtmf
