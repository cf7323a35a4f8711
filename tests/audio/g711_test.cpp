/*
 * Checks G.711 companding: bit mirroring, A-law and µ-law decoding against worked values and
 * against a floating-point formula for all 256 codes, A-law encoding against worked values and
 * against a step bound for every 16-bit input, and the 8-bit linear forms. AlawToLinear takes
 * mirrored line bytes while LinearToAlaw returns unmirrored codes, so the A-law tests mirror the
 * codes between the two.
 */
#include "audio/g711.h"

#include <gtest/gtest.h>

#include <cmath>

namespace parlavo::audio {
namespace {

TEST(G711, ReverseBitsMirrorsEveryByte) {
  EXPECT_EQ(ReverseBits(0x01), 0x80);
  EXPECT_EQ(ReverseBits(0x03), 0xC0);
  EXPECT_EQ(ReverseBits(0xD5), 0xAB);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(ReverseBits(ReverseBits(b)), b);
}

TEST(G711, AlawDecodingMatchesWorkedValues) {
  EXPECT_EQ(AlawToLinear(ReverseBits(0xD5)), 8);
  EXPECT_EQ(AlawToLinear(ReverseBits(0x55)), -8);
  EXPECT_EQ(AlawToLinear(ReverseBits(0xAA)), 32256);
  EXPECT_EQ(AlawToLinear(ReverseBits(0x2A)), -32256);
  EXPECT_EQ(AlawToLinear(0x00), -5504);
  EXPECT_EQ(AlawToLinear(0x01), 5504);
}

TEST(G711, UlawDecodingMatchesWorkedValues) {
  EXPECT_EQ(UlawToLinear(0x00), -32124);
  EXPECT_EQ(UlawToLinear(0x7F), 0);
  EXPECT_EQ(UlawToLinear(0x80), 32124);
  EXPECT_EQ(UlawToLinear(0xFF), 0);
}

// Independent floating-point form of G.711 decoding, scaled as the tables are.
double ReferenceAlaw(int code) {
  // Undoes G.711's inversion of alternate bits, then splits d into segment s and step q. For
  // example, 0xD5 gives d 0x80, s 0 and q 0, so m is 1 and the result is +8; 0xAA gives s 7 and q
  // 15, so m is 63·64 and the result is 32256.
  const int d = code ^ 0x55;
  const int s = (d >> 4) & 7, q = d & 15;
  const double m = s == 0 ? 2.0 * q + 1 : (2.0 * q + 33) * std::pow(2.0, s - 1);
  return ((d & 0x80) ? 8 : -8) * m;
}

TEST(G711, AllCodesDecodeLikeTheStandard) {
  for (int code = 0; code < 256; ++code) {
    EXPECT_EQ(AlawToLinear(ReverseBits(code)), ReferenceAlaw(code)) << code;
    const int u = 255 - code;
    // u is the complemented code. For code 0x00, u is 0xFF with s 7 and q 15: (63·128 − 33)·4 =
    // 32124, negated because u's top bit is set.
    const double mu = ((2.0 * (u & 15) + 33) * std::pow(2.0, (u >> 4) & 7) - 33) * 4;
    EXPECT_EQ(UlawToLinear(code), (u & 0x80) ? -mu : mu) << code;
  }
}

TEST(G711, AlawEncodingMatchesWorkedValues) {
  struct Case {
    int in;
    uint8_t code;
  };
  for (Case c : {Case{0, 0xD5},
                 {1, 0xD5},
                 {7, 0xD5},
                 {-1, 0xD5},
                 {-7, 0xD5},
                 {8, 0xD4},
                 {-8, 0x54},
                 {24, 0xD7},
                 {255, 0xC5},
                 {247, 0xDA},
                 {32759, 0xAA},
                 {32760, 0xAA},
                 {32767, 0xAA},
                 {-32767, 0x2A},
                 {-32768, 0x2A},
                 {1000, 0xFA},
                 {-1000, 0x7A}}) {
    EXPECT_EQ(LinearToAlaw(c.in), c.code) << c.in;
  }
  EXPECT_EQ(ReverseBits(LinearToAlaw(0)), 0xAB);
}

// The encoder picks the decision interval shifted 8 down: for every input,
// the decoded value of its code is the nearest level at or below x + 8
// (clamped), except for the documented small-negative rule.
TEST(G711, EncoderAgreesWithDecisionLevelsForAllInputs) {
  for (int x = -32768; x <= 32767; ++x) {
    const uint8_t code = LinearToAlaw(x);
    const int decoded = AlawToLinear(ReverseBits(code));
    // The +8 shift is left out near full scale, where it would go past 32767.
    const int magnitude = std::abs(x) < 32760 ? std::abs(x) + 8 : std::abs(x);
    // Every input from −7 to 7 encodes to 0xD5, the smallest positive level.
    if (x > -8 && x < 8) {
      EXPECT_EQ(code, 0xD5) << x;
      continue;
    }
    EXPECT_EQ(decoded < 0, x < 0) << x;
    // Reconstruction lies inside the step that holds the shifted magnitude.
    const int d = code ^ 0x55;
    const int s = (d >> 4) & 7;
    // In the ×8 scale, segments 0 and 1 step by 16 and each later segment doubles the step: s = 2
    // steps by 32 and s = 7 by 1024.
    const int step = s < 2 ? 16 : 16 << (s - 1);
    EXPECT_LE(std::abs(std::abs(decoded) - std::min(magnitude, 32767)), step) << x;
  }
}

TEST(G711, EightBitFormsMatchWorkedValues) {
  // These values agree with (x >> 8) + 128 and its inverse (b − 128)·256: −8 gives 127 because the
  // shift rounds down.
  EXPECT_EQ(LinearToPcm8(-8), 127);
  EXPECT_EQ(LinearToPcm8(8), 128);
  EXPECT_EQ(LinearToPcm8(256), 129);
  EXPECT_EQ(LinearToPcm8(32256), 254);
  EXPECT_EQ(LinearToPcm8(-32256), 2);
  EXPECT_EQ(Pcm8ToLinear(0), -32768);
  EXPECT_EQ(Pcm8ToLinear(255), 32512);
}

}  // namespace
}  // namespace parlavo::audio
