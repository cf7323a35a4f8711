#include "audio/resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "tests/audio/greeting_fixture.h"

namespace parlavo::audio {
namespace {

TEST(DesignFilter, MatchesWorkedValues) {
  struct Case {
    uint32_t rate;
    int phases, step, taps;
  };
  for (const Case c : {Case{11025, 320, 441, 223},
                       {22050, 160, 441, 446},
                       {44100, 80, 441, 893},
                       {16000, 1, 2, 324},
                       {48000, 1, 6, 972},
                       {6000, 4, 3, 162},
                       {96000, 1, 12, 1944},
                       {192000, 1, 24, 3888}}) {
    const FilterDesign d = DesignFilter(c.rate);
    EXPECT_EQ(d.phaseCount, c.phases) << c.rate;
    EXPECT_EQ(d.inputStep, c.step) << c.rate;
    EXPECT_EQ(d.tapCount, c.taps) << c.rate;
    // The cut-off is 46.1% and the window 1.16% of the lower of the two rates.
    const double lower = std::min<double>(c.rate, 8000);
    EXPECT_NEAR(d.cutoff, 0.461 * lower, 1e-6) << c.rate;
    EXPECT_NEAR(d.windowWidth, 0.0116 * lower, 1e-6) << c.rate;
  }
}

TEST(DesignFilter, TakesTheSmallestPhaseCountOfTheClosestRatio) {
  // 8017 Hz has no exact ratio with at most 1024 phases; 943/941 · 8000 is closest.
  const FilterDesign d = DesignFilter(8017);
  EXPECT_EQ(d.phaseCount, 941);
  EXPECT_EQ(d.inputStep, 943);
  // 32000 Hz: 4/1 is found at once, not a multiple such as 8/2.
  EXPECT_EQ(DesignFilter(32000).phaseCount, 1);
}

TEST(BuildCoefficients, CentreTapIsTheGainTimesTheCutoff) {
  // At τ = 0 the filter is 2b; 65536 · 0.8 · 2b / R truncated.
  const auto c44 = BuildCoefficients(DesignFilter(44100));
  EXPECT_EQ(c44[446], 8769);  // phase 0, tap M = 446
  const auto c6 = BuildCoefficients(DesignFilter(6000));
  EXPECT_EQ(c6[80], 48339);  // needs more than 16 bits
}

TEST(BuildCoefficients, EveryPhaseHasAGainOfAbout0Point8) {
  for (uint32_t rate : {6000u, 11025u, 16000u, 44100u, 48000u, 96000u}) {
    const FilterDesign d = DesignFilter(rate);
    const auto c = BuildCoefficients(d);
    ASSERT_EQ(c.size(), size_t(d.tapCount) * d.phaseCount);
    for (int j = 0; j < d.phaseCount; ++j) {
      const auto first = c.begin() + j * d.tapCount;
      const int64_t sum = std::accumulate(first, first + d.tapCount, int64_t{0});
      EXPECT_NEAR(sum, 52429, 52429 * 0.01) << rate << " phase " << j;
    }
  }
}

TEST(OutputCount, IsTheCeilingOfThePaddedLengthOverTheStep) {
  const FilterDesign d = DesignFilter(11025);
  for (uint64_t samples : {0, 1, 219, 220, 1000, 44100}) {
    EXPECT_EQ(OutputCount(d, samples), uint64_t(std::ceil((samples + 222) * 320.0 / 441))) << samples;
  }
}

std::vector<int16_t> Resample(uint32_t rate, const std::vector<int16_t>& x, DotKernel kernel, size_t piece) {
  const FilterDesign d = DesignFilter(rate);
  const auto coefficients = BuildCoefficients(d);
  PolyphaseResampler resampler(d, coefficients, kernel);
  std::vector<int16_t> out;
  for (size_t i = 0; i < x.size(); i += piece)
    resampler.Push(std::span(x).subspan(i, std::min(piece, x.size() - i)), out);
  resampler.Finish(out);
  return out;
}

std::vector<int16_t> FullScaleNoise(size_t count, uint32_t seed) {
  const std::string bytes = test::RandomBytes(2 * count, seed);
  return test::ReferenceFrames(bytes, 1, 16);
}

// Zeros, then the signs of phase 0's taps at full scale, placed where a
// window of phase 0 meets them exactly: that sum passes 2^31 and wraps.
std::vector<int16_t> Overdriven(uint32_t rate) {
  const FilterDesign d = DesignFilter(rate);
  const auto c = BuildCoefficients(d);
  const size_t windowStart = (d.tapCount - 1 + d.inputStep - 1) / d.inputStep * d.inputStep;  // in padded samples
  std::vector<int16_t> x(windowStart - (d.tapCount - 1));
  for (int k = 0; k < d.tapCount; ++k) x.push_back(c[k] < 0 ? -32767 : 32767);
  return x;
}

// Each rate class: upsampling (narrow and wide coefficients), downsampling
// by integer and fractional ratios, near the line rate with many phases, and
// above 50.6 kHz. Full-scale noise drives the sums to their limits; pieces of
// odd sizes cross the buffer boundaries everywhere.
TEST(PolyphaseResampler, EveryKernelGivesTheReferenceOutputBitForBit) {
  const uint32_t rates[] = {1000, 6000, 7983, 8017, 11025, 16000, 22050, 44100, 48000, 96000, 192000};
  for (const uint32_t rate : rates) {
    for (const auto& x : {FullScaleNoise(rate / 3 + 17, rate), Overdriven(rate)}) {
      const auto expected = test::ReferenceFilter(x, rate);
      ASSERT_EQ(expected.size(), OutputCount(DesignFilter(rate), x.size()));
      for (const DotKernel kernel : AvailableKernels()) {
        for (const size_t piece : {size_t{1} << 20, size_t{4999}, size_t{7}}) {
          EXPECT_EQ(Resample(rate, x, kernel, piece), expected)
              << rate << " Hz, " << x.size() << " samples, kernel " << int(kernel) << ", pieces of " << piece;
        }
      }
    }
  }
}

TEST(PolyphaseResampler, ShortSourcesGiveTheFullCount) {
  for (const uint32_t rate : {6000u, 44100u}) {
    for (const size_t length : {0, 1, 2, 500}) {
      const auto x = FullScaleNoise(length, 7);
      const auto out = Resample(rate, x, FastestKernel(), 3);
      EXPECT_EQ(out.size(), OutputCount(DesignFilter(rate), length)) << rate << " " << length;
      EXPECT_EQ(out, test::ReferenceFilter(x, rate)) << rate << " " << length;
    }
  }
}

}  // namespace
}  // namespace parlavo::audio
