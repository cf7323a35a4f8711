#pragma once
// The DTMF detector's filter bank: 16 Goertzel filters over frames of 205
// samples, built once per x86 vector unit (AVX-512, AVX2, SSE4.1, baseline)
// and chosen at run time. All variants give the same energies; they differ
// only in speed. Internal to the detector; tests run every variant.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace parlavo::audio::dtmf {

constexpr size_t kFrameSamples = 205;
constexpr size_t kFilters = 16;
using Energies = std::array<int32_t, kFilters>;

// Energies of `frames` consecutive frames of bytes, each byte turned into a
// sample by table[byte].
using AnalyseFn = void (*)(const uint8_t* bytes, size_t frames, const int32_t* table, Energies* out);

struct Kernel {
  const char* name;
  AnalyseFn analyse;
};

// The variants this processor can run, fastest first.
std::vector<Kernel> AvailableKernels();
// The fastest of them, chosen once.
AnalyseFn BestKernel();

}  // namespace parlavo::audio::dtmf
