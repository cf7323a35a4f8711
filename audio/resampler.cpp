/*
 * Designs the filter for a source rate, builds its fixed-point coefficients and runs the streaming
 * polyphase filter. DesignFilter picks P and h, then BuildCoefficients fills one table. The
 * constructor splits each coefficient into two 16-bit halves for the dot kernels. Push copies
 * samples into a bounded buffer, and Drain turns every complete window into one output. Advance
 * walks the phases and moves the window base by h each cycle. Callers construct, Push any number
 * of times, then Finish once.
 */
#include "audio/resampler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "audio/dot_kernels.h"

namespace parlavo::audio {
namespace {

constexpr int kMaxPhases = 1024;
constexpr int kSpanAtLowerRate = 162;  // filter length in samples at the lower rate
// Bounds the buffer, so memory does not grow with the length of the source.
constexpr int64_t kBufferRoom = 8192;  // samples taken in between two drains

// sin(x) / x with the sine taken of x reduced modulo 2π.
double Sinc(double x) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  // At x = 0 (tau = 0 when phi = 0 and k = middle) this gives the limit 1 instead of dividing by
  // zero.
  if (std::fabs(x) < 1e-50) return 1;
  return std::sin(std::fmod(x, kTwoPi)) / x;
}

// Maps the requested kernel to its function; on other processors every request falls back to the
// scalar kernel.
detail::DotFunction KernelFunction(DotKernel kernel) {
#if defined(__x86_64__)
  if (kernel == DotKernel::kAvx512) return detail::DotAvx512;
  if (kernel == DotKernel::kAvx2) return detail::DotAvx2;
  if (kernel == DotKernel::kSse2) return detail::DotSse2;
#endif
  (void)kernel;
  return detail::DotScalar;
}

}  // namespace

FilterDesign DesignFilter(uint32_t sampleRate) {
  FilterDesign d;
  d.sampleRate = sampleRate;
  const double rate = sampleRate;
  double best = std::numeric_limits<double>::infinity();
  // Tries each P and both neighbouring steps; the strict < keeps the smallest P on ties. An exact
  // match stops the search. For 44100 Hz, i = 80 and e = 441 give exactly 44100, so P = 80 and h =
  // 441.
  for (int i = 1; i <= kMaxPhases && best != 0; ++i) {
    const int64_t e = int64_t{i} * sampleRate / kLineRate;
    for (const int64_t candidate : {e, e + 1}) {
      const double f = static_cast<double>(candidate) * kLineRate / i;
      if (std::fabs(rate - f) < best) {
        best = std::fabs(rate - f);
        d.phaseCount = i;
        d.inputStep = static_cast<int>(candidate);
      }
    }
  }
  // With P >= h the source rate is at most the line rate, so the filter is sized at the source
  // rate. Otherwise cut-off and width shrink by P/h and the taps grow by h/P. For 44100 Hz, N =
  // 162·441/80 = 893 after integer division.
  if (d.phaseCount >= d.inputStep) {
    d.cutoff = 0.461 * rate;
    d.windowWidth = 0.0116 * rate;
    d.tapCount = kSpanAtLowerRate;
  } else {
    d.cutoff = 0.461 * rate * d.phaseCount / d.inputStep;
    d.windowWidth = 0.0116 * rate * d.phaseCount / d.inputStep;
    d.tapCount = kSpanAtLowerRate * d.inputStep / d.phaseCount;
  }
  return d;
}

std::vector<int32_t> BuildCoefficients(const FilterDesign& d) {
  constexpr double kPi = std::numbers::pi;
  const int taps = d.tapCount;
  const int middle = (taps - 1) / 2;
  const double rate = d.sampleRate, b = d.cutoff, c = d.windowWidth;
  std::vector<int32_t> coefficients(size_t(taps) * d.phaseCount);
  for (int j = 0; j < d.phaseCount; ++j) {
    // phi is the fractional source position of phase j, which shifts the sinc centre for that
    // phase.
    const double q = static_cast<double>(int64_t{j} * d.inputStep) / d.phaseCount;
    const double phi = q - std::floor(q);
    for (int k = 0; k < taps; ++k) {
      const double tau = (phi + middle - k) / rate;
      const double w = 2 * c * tau;
      const double g = 2 * b * Sinc(2 * kPi * b * tau) * std::exp(-kPi * (w * w));
      // The cast truncates toward zero.
      coefficients[size_t(j) * taps + k] = static_cast<int32_t>(65536 * 0.8 * g / rate);
    }
  }
  return coefficients;
}

uint64_t OutputCount(const FilterDesign& d, uint64_t sourceSamples) {
  // The N − 1 added samples account for the trailing zero padding that Finish feeds.
  const uint64_t span = (sourceSamples + d.tapCount - 1) * d.phaseCount;
  return (span + d.inputStep - 1) / d.inputStep;
}

std::vector<DotKernel> AvailableKernels() {
  std::vector<DotKernel> kernels{DotKernel::kScalar};
#if defined(__x86_64__)
  kernels.push_back(DotKernel::kSse2);
  if (detail::CpuHasAvx2()) kernels.push_back(DotKernel::kAvx2);
  if (detail::CpuHasAvx512()) kernels.push_back(DotKernel::kAvx512);
#endif
  return kernels;
}

// Valid because AvailableKernels lists kernels slowest first.
DotKernel FastestKernel() { return AvailableKernels().back(); }

PolyphaseResampler::PolyphaseResampler(const FilterDesign& design, std::span<const int32_t> coefficients,
                                       DotKernel kernel)
    : tapCount_(design.tapCount),
      paddedTaps_((design.tapCount + detail::kKernelBlock - 1) / detail::kKernelBlock * detail::kKernelBlock),
      phaseCount_(design.phaseCount),
      inputStep_(design.inputStep),
      wideCoefficients_(false),
      low_(size_t(paddedTaps_) * phaseCount_),
      high_(size_t(paddedTaps_) * phaseCount_),
      phaseStart_(phaseCount_),
      buffer_(size_t(kBufferRoom + paddedTaps_)),  // a window starts at most kBufferRoom in
      capacity_(tapCount_ + kBufferRoom),
      filled_(tapCount_ - 1),  // the leading zeros
      cycleStart_(0),
      dot_(KernelFunction(kernel)) {
  for (int j = 0; j < phaseCount_; ++j) {
    phaseStart_[j] = static_cast<int>(int64_t{j} * inputStep_ / phaseCount_);
    for (int k = 0; k < tapCount_; ++k) {
      // Splits c so that high·65536 + low equals c modulo 2^32. For example, 0x18000 gives low =
      // −32768 and high = 2. Taps between tapCount_ and paddedTaps_ stay zero, so the padded reads
      // add nothing.
      const auto c = static_cast<uint32_t>(coefficients[size_t(j) * tapCount_ + k]);
      const auto low = static_cast<int16_t>(static_cast<uint16_t>(c));
      const auto high = static_cast<int16_t>(static_cast<uint16_t>((c - static_cast<uint32_t>(low)) >> 16));
      low_[size_t(j) * paddedTaps_ + k] = low;
      high_[size_t(j) * paddedTaps_ + k] = high;
      wideCoefficients_ = wideCoefficients_ || high != 0;
    }
  }
  // With every upper half zero, the table is released and the kernels get nullptr.
  if (!wideCoefficients_) high_ = {};
}

void PolyphaseResampler::Push(std::span<const int16_t> samples, std::vector<int16_t>& out) {
  while (!samples.empty()) {
    // Takes only what fits before capacity_; Drain then frees room by moving the unused tail to
    // the front.
    const size_t take = std::min<size_t>(samples.size(), size_t(capacity_ - filled_));
    std::copy_n(samples.begin(), take, buffer_.begin() + filled_);
    filled_ += int64_t(take);
    samples = samples.subspan(take);
    Drain(out);
  }
}

void PolyphaseResampler::Finish(std::vector<int16_t>& out) {
  const std::vector<int16_t> zeros(size_t(tapCount_ - 1));
  Push(zeros, out);
}

// Filters every window that lies inside the loaded samples, then moves the
// rest to the front. A window starts at most ceil(h / P) <= N samples after
// the previous one, so the next window never starts beyond the loaded samples.
void PolyphaseResampler::Drain(std::vector<int16_t>& out) {
  int64_t start = cycleStart_ + phaseStart_[phase_];
  while (start + tapCount_ <= filled_) {
    const size_t coefficients = size_t(phase_) * paddedTaps_;
    // The 32-bit sum wraps, and its upper 16 bits are the output.
    const int32_t acc = dot_(buffer_.data() + start, low_.data() + coefficients,
                             wideCoefficients_ ? high_.data() + coefficients : nullptr, paddedTaps_);
    out.push_back(static_cast<int16_t>(acc >> 16));
    Advance();
    start = cycleStart_ + phaseStart_[phase_];
  }
  // After the shift, cycleStart_ + phaseStart_[phase_] is 0, so the next window starts at the
  // buffer's front.
  std::copy(buffer_.begin() + start, buffer_.begin() + filled_, buffer_.begin());
  filled_ -= start;
  cycleStart_ -= start;
}

void PolyphaseResampler::Advance() {
  if (++phase_ == phaseCount_) {
    phase_ = 0;
    // A full cycle of P outputs consumes exactly h source samples.
    cycleStart_ += inputStep_;
  }
}

}  // namespace parlavo::audio
