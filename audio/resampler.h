#pragma once
// Sample-rate conversion of greetings to the line rate of 8000 Hz: a
// windowed-sinc polyphase FIR filter in 32-bit fixed point.
//
// The source rate R is approximated by R / 8000 = h / P (P phases, 1..1024;
// input step h). The filter spans 162 samples at the lower of the two rates
// (N taps at the source rate) with its cut-off at 46.1% of that rate, and its
// coefficients are scaled by 65536 with a gain of 0.8. Output n uses phase
// n mod P and the window of N samples starting at floor(n·h / P) in the
// source padded with N − 1 zeros at both ends; the dot product wraps in 32
// bits and the output is its upper 16 bits. Every output is defined to the
// bit: any evaluation order of the dot product gives the same value, which the
// vectorised kernels rely on.
//
// Supported source rates: 1000 to 192000 Hz (N at most 3888). Memory is one
// coefficient table of N × P entries and a buffer of N + 8192 samples,
// whatever the length of the source.

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

namespace parlavo::audio {

inline constexpr uint32_t kLineRate = 8000;
inline constexpr uint32_t kMinSourceRate = 1000;
inline constexpr uint32_t kMaxSourceRate = 192000;

// Sources from 7984 to 8016 Hz are taken as 8000 Hz without filtering.
constexpr bool IsDirectRate(uint32_t rate) { return rate >= 7984 && rate <= 8016; }
constexpr bool IsSupportedRate(uint32_t rate) { return rate >= kMinSourceRate && rate <= kMaxSourceRate; }

struct FilterDesign {
  uint32_t sampleRate = 0;  // R, Hz
  int phaseCount = 0;       // P
  int inputStep = 0;        // h
  int tapCount = 0;         // N
  double cutoff = 0;        // b, Hz
  double windowWidth = 0;   // c, Hz
};

// The design for a supported source rate.
FilterDesign DesignFilter(uint32_t sampleRate);

// N × P coefficients in units of 1/65536, phase by phase (the N taps of
// phase j follow each other).
std::vector<int32_t> BuildCoefficients(const FilterDesign& design);

// Number of outputs for `sourceSamples` input samples: ceil((L + N − 1)·P / h).
uint64_t OutputCount(const FilterDesign& design, uint64_t sourceSamples);

// Ways to compute the filter's dot product; all give identical results.
enum class DotKernel { kScalar, kSse2, kAvx2, kAvx512 };

// The kernels this processor can run, slowest first, and the fastest of them.
std::vector<DotKernel> AvailableKernels();
DotKernel FastestKernel();

namespace detail {

// Allocates on cache-line boundaries, so that every phase's coefficients
// (a multiple of 64 bytes) are loaded without line splits.
template <typename T>
struct CacheLineAllocator {
  using value_type = T;
  static constexpr std::align_val_t kAlignment{64};
  CacheLineAllocator() = default;
  template <typename U>
  CacheLineAllocator(const CacheLineAllocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlignment)); }
  void deallocate(T* p, size_t) { ::operator delete(p, kAlignment); }
  bool operator==(const CacheLineAllocator&) const = default;
};

}  // namespace detail

// Streaming polyphase filter. Push source samples in pieces of any size,
// then Finish once; outputs are appended as soon as their window is complete.
class PolyphaseResampler {
 public:
  PolyphaseResampler(const FilterDesign& design, std::span<const int32_t> coefficients,
                     DotKernel kernel = FastestKernel());

  void Push(std::span<const int16_t> samples, std::vector<int16_t>& out);
  // Feeds the N − 1 trailing zeros and appends the remaining outputs.
  void Finish(std::vector<int16_t>& out);

 private:
  void Drain(std::vector<int16_t>& out);
  void Advance();

  int tapCount_;
  int paddedTaps_;  // tapCount_ rounded up to the kernels' block of 32
  int phaseCount_;
  int inputStep_;
  bool wideCoefficients_;  // some coefficient needs its upper 16 bits
  using Coefficients = std::vector<int16_t, detail::CacheLineAllocator<int16_t>>;
  Coefficients low_;             // per phase paddedTaps_ low halves (signed)
  Coefficients high_;            // per phase paddedTaps_ upper halves
  std::vector<int> phaseStart_;  // floor(j·h / P)
  std::vector<int16_t> buffer_;
  int64_t capacity_;    // samples the buffer takes before it must be drained
  int64_t filled_;      // samples in the buffer
  int64_t cycleStart_;  // buffer position of the window of phase 0 of this cycle
  int phase_ = 0;
  int32_t (*dot_)(const int16_t* x, const int16_t* low, const int16_t* high, int taps);
};

}  // namespace parlavo::audio
