/*
 * Holds the DTMF detector to a scalar reference that widens its products to 64 bits.
 * ExpectSameAsReference runs one shared ReferenceDetector frame by frame and compares it with
 * every filter kernel, with FrameEnergies and with Feed's key reports. The other tests check A-law
 * and µ-law sample conversion, one report per press, rejection of weak, harmonic-rich or row-only
 * tones, how block edges cut frames, the thresholds and speech. The Detect helpers feed input in
 * blocks and shift each reported offset by the block's start. The kit's µ-law encoder is checked
 * last.
 */
#include "audio/dtmf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "audio/dtmf_kernels.h"
#include "audio/g711.h"
#include "tests/support/signal_kit.h"

namespace parlavo::audio {
namespace {

using test::DbmToAmplitude;
using Bytes = std::vector<uint8_t>;
constexpr size_t kFrame = DtmfDetector::kFrameSamples;

struct Key {
  char key;
  size_t offset;  // of the frame within the whole input
  bool operator==(const Key&) const = default;
};

// The detector written out step by step with plain scalar arithmetic, the
// products widened to 64 bits. It records the largest product it formed so a
// test can show that its input really overflows 32 bits.
class ReferenceDetector {
 public:
  // Decide treats entries 2i and 2i+1 as a pair, where the first must be loud and the second
  // quiet; the 1394 Hz overtone test shows entry 1 rising with the second harmonic of 697 Hz.
  static constexpr int64_t kW[16] = {55812, 29528,  53603, 24032,  51193, 14443,  48590, 6517,
                                     38113, -21204, 33057, -32186, 25889, -45081, 18332, -55279};

  DtmfDetector::Energies Energies(const int32_t* x) {
    DtmfDetector::Energies e{};
    for (int k = 0; k < 16; ++k) {
      const int64_t w = kW[k];
      int64_t s1 = 0, s2 = 0;
      for (size_t n = 0; n < kFrame; ++n) {
        // Second-order recurrence over one frame; w·s1 is the product that outgrows 32 bits on
        // loud input, which is why it alone is recorded in largestProduct.
        const int64_t s0 = ((w * s1) >> 15) + x[n] - s2;
        largestProduct = std::max(largestProduct, std::abs(w * s1));
        s2 = s1;
        s1 = s0;
      }
      // Each term is shifted on its own and in this order because the kernels must match it bit
      // for bit, as ASSERT_EQ requires.
      e[k] = static_cast<int32_t>(((s1 * s1) >> 9) - ((((w * s1) >> 15) * s2) >> 9) + ((s2 * s2) >> 9));
    }
    return e;
  }

  char Decide(const DtmfDetector::Energies& e) {
    static constexpr int kWeight[8] = {0, 4, 8, 12, 0, 1, 2, 3};
    int rows = 0, columns = 0, index = 0;
    for (int k = 0; k < 16; k += 2) {
      // Even k is a tone filter that must exceed 50000 while its partner stays under 13000; the
      // first four pairs count as rows, the last four as columns.
      if (e[k] > 50000 && e[k + 1] < 13000) {
        ++(k < 8 ? rows : columns);
        // The row weights step by 4 and the column weights by 1, so index = 4·row + column; row
        // pair 1 with column pair 2 gives 4 + 2 = 6, which is '6'.
        index += kWeight[k / 2];
      }
    }
    const bool key = rows == 1 && columns == 1;
    const bool fresh = key && !mark;
    // mark records only that some key was present, so no key is reported until a frame without a
    // key has come in between, even when the key changes.
    mark = key;
    return fresh ? "123A456B789C*0#D"[index] : 0;
  }

  int64_t largestProduct = 0;
  bool mark = false;
};

std::vector<int32_t> Convert(const Bytes& bytes, Law law) {
  std::vector<int32_t> x;
  for (uint8_t b : bytes) x.push_back(DtmfDetector::ConvertSample(b, law));
  return x;
}

// Feeds the bytes in blocks of blockSize; offsets are relative to the input.
std::vector<Key> Detect(DtmfDetector& detector, const Bytes& bytes, size_t blockSize = 2048, Law law = Law::Alaw) {
  std::vector<Key> keys;
  for (size_t start = 0; start < bytes.size(); start += blockSize) {
    const size_t n = std::min(blockSize, bytes.size() - start);
    // Feed reports offsets within the block, so start is added to make them offsets within the
    // whole input.
    detector.Feed(std::span(bytes).subspan(start, n), law, [&](char k, size_t at) { keys.push_back({k, start + at}); });
  }
  return keys;
}

std::vector<Key> Detect(const Bytes& bytes, size_t blockSize = 2048, Law law = Law::Alaw) {
  DtmfDetector detector;
  return Detect(detector, bytes, blockSize, law);
}

std::string KeysOf(const std::vector<Key>& keys) {
  std::string s;
  for (const Key& k : keys) s += k.key;
  return s;
}

// Compares every filter-bank variant, and the detector, with the reference
// on every frame of the bytes.
void ExpectSameAsReference(const Bytes& bytes, Law law, ReferenceDetector& reference) {
  const auto x = Convert(bytes, law);
  // A trailing partial frame is left out, both here and by the kernels.
  const size_t frames = bytes.size() / kFrame;
  std::vector<DtmfDetector::Energies> expected;
  std::vector<Key> expectedKeys;
  for (size_t f = 0; f < frames; ++f) {
    // The same reference is used for every frame and across calls, so its mark and largestProduct
    // carry over just as a detector's state would.
    expected.push_back(reference.Energies(&x[f * kFrame]));
    if (const char key = reference.Decide(expected.back())) expectedKeys.push_back({key, f * kFrame});
  }
  // The kernels read samples through this 256-entry table of ConvertSample values.
  std::array<int32_t, 256> table;
  for (int b = 0; b < 256; ++b) table[b] = DtmfDetector::ConvertSample(b, law);
  for (const auto& kernel : dtmf::AvailableKernels()) {
    std::vector<DtmfDetector::Energies> energies(frames);
    kernel.analyse(bytes.data(), frames, table.data(), energies.data());
    for (size_t f = 0; f < frames; ++f) ASSERT_EQ(energies[f], expected[f]) << kernel.name << ", frame " << f;
  }
  EXPECT_EQ(DtmfDetector::FrameEnergies(bytes, law), expected);
  DtmfDetector detector;
  // The whole input goes in as one block, so Feed's offsets should equal the f·kFrame offsets
  // recorded above.
  EXPECT_EQ(Detect(detector, bytes, bytes.size(), law), expectedKeys);
}

Bytes RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(n);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

TEST(DtmfDetector, FiltersMatchTheReferenceOnRandomTonalAndLoudAudio) {
  // Clipped full-scale tones at the filters' own bins drive them hardest.
  test::Samples loud;
  for (double hz : {702.4, 1404.9, 1639.0, 3278.0}) {
    const double one[] = {hz};
    test::Append(loud, test::Tones(one, 100, 40000));
  }
  test::Append(loud, test::TonePair(697, 1209, 300, 16000));

  for (Law law : {Law::Alaw, Law::Ulaw}) {
    ReferenceDetector reference;
    // 41 whole frames of random bytes come first.
    ExpectSameAsReference(RandomBytes(41 * kFrame, 7), law, reference);
    const auto tones = test::DtmfLinear("0123456789*#ABCD", 100, 60);
    ExpectSameAsReference(law == Law::Alaw ? test::ToAlawLine(tones) : test::ToUlaw(tones), law, reference);
    // largestProduct builds up over the random and DTMF inputs; it must stay under 2^31 for them
    // and then go past 2^32 on the loud input, so agreement there shows the kernels handle
    // products wider than 32 bits.
    EXPECT_LT(reference.largestProduct, int64_t{1} << 31) << "ordinary audio stays within 32 bits";
    ExpectSameAsReference(law == Law::Alaw ? test::ToAlawLine(loud) : test::ToUlaw(loud), law, reference);
    EXPECT_GT(reference.largestProduct, int64_t{1} << 32) << "loud audio must overflow 32-bit products";
  }
}

TEST(DtmfDetector, AlawBytesBecomeSignedMagnitudesShiftedBySix) {
  struct Case {
    uint8_t code;  // A-law code before mirroring
    int32_t sample;
  };
  // d = code ^ 0x55; magnitude M[d & 0x7F]; negative when the code's sign bit
  // (bit 0 of the line byte) is set; then an arithmetic shift by 6.
  for (Case c : {Case{0x55, 0},
                 {0xD5, -1},
                 {0x2A, 31100 >> 6},
                 {0xAA, -31100 >> 6},
                 {0x55 ^ 0x19, 396 >> 6},
                 {0x55 ^ 0x1A, 396 >> 6},
                 {0x55 ^ 0x60, 7932 >> 6},
                 {0xD5 ^ 0x60, -(7932 >> 6) - 1}}) {
    // ConvertSample takes line bytes, which are mirrored, so each code is mirrored first; in the
    // last case −7932 shifted right arithmetically by 6 rounds down to −124, which is −(7932 >> 6)
    // − 1.
    EXPECT_EQ(DtmfDetector::ConvertSample(ReverseBits(c.code), Law::Alaw), c.sample) << int(c.code);
  }
}

TEST(DtmfDetector, UlawCodesAreDecodedUnmirrored) {
  for (int code : {0x00, 0x01, 0x0F, 0x7E, 0x80, 0xF0}) {
    EXPECT_EQ(DtmfDetector::ConvertSample(code, Law::Ulaw), UlawToLinear(code) >> 6) << code;
  }
  const auto ulaw = test::ToUlaw(test::DtmfLinear("1#9"));
  // µ-law bytes go to the detector unmirrored; mirroring them has to break detection.
  EXPECT_EQ(KeysOf(Detect(ulaw, 2048, Law::Ulaw)), "1#9");
  Bytes mirrored;
  for (uint8_t b : ulaw) mirrored.push_back(ReverseBits(b));
  EXPECT_EQ(KeysOf(Detect(mirrored, 2048, Law::Ulaw)), "");
}

TEST(DtmfDetector, EveryKeyIsReportedOnceAtUsualLevels) {
  const std::string all = "123A456B789C*0#D";
  for (double dBm0 : {-7.5, -10.0, -15.0}) {
    const auto keys = Detect(test::DtmfAlaw(all, 100, 100, DbmToAmplitude(dBm0)));
    EXPECT_EQ(KeysOf(keys), all) << dBm0 << " dBm0";
    for (size_t i = 0; i < keys.size(); ++i) {
      // Reported by a frame that lies in the key's 100 ms tone.
      EXPECT_GE(keys[i].offset + kFrame, i * 1600) << keys[i].key;
      EXPECT_LT(keys[i].offset, i * 1600 + 800) << keys[i].key;
    }
  }
}

TEST(DtmfDetector, WeakTonesAreIgnored) {
  EXPECT_EQ(KeysOf(Detect(test::DtmfAlaw("123A456B789C*0#D", 100, 100, DbmToAmplitude(-40)))), "");
  EXPECT_EQ(KeysOf(Detect(test::ToAlawLine(test::WhiteNoise(2000, 3000)))), "");
}

TEST(DtmfDetector, StrongSecondHarmonicRejectsTheTone) {
  const double a = test::kDtmfAmplitude;
  const double overtoneHz[] = {1394};
  for (double harmonic : {0.0, 0.5 * a}) {
    test::Samples tone = test::TonePair(697, 1209, 100, a);
    // 1394 Hz is twice the 697 Hz row; at half the tone's amplitude it pushes the row's partner
    // filter over 13000 in the second frame, while both tone filters stay loud.
    const auto overtone = test::Tones(overtoneHz, 100, harmonic);
    for (size_t n = 0; n < tone.size(); ++n) tone[n] = static_cast<int16_t>(tone[n] + overtone[n]);
    const auto bytes = test::ToAlawLine(tone);
    const auto energies = DtmfDetector::FrameEnergies(bytes, Law::Alaw)[1];
    EXPECT_GT(energies[0], 50000);
    EXPECT_GT(energies[8], 50000);
    EXPECT_EQ(energies[1] >= 13000, harmonic > 0);
    EXPECT_EQ(KeysOf(Detect(bytes)), harmonic > 0 ? "" : "1");
  }
}

TEST(DtmfDetector, SameKeyTwiceNeedsAFrameWithoutKeyBetween) {
  EXPECT_EQ(KeysOf(Detect(test::DtmfAlaw("55", 100, 100))), "55");
  const auto held = test::ToAlawLine(test::TonePair(770, 1336, 200, test::kDtmfAmplitude));
  EXPECT_EQ(KeysOf(Detect(held)), "5");
}

TEST(DtmfDetector, KeyPresentMarkOutlivesBlocksAndCalls) {
  const auto tone = test::DtmfAlaw("8", 100, 0);
  // The second frame of the tone lies wholly inside it; a single frame is enough for a report.
  const Bytes frame(tone.begin() + kFrame, tone.begin() + 2 * kFrame);
  const Bytes quiet(kFrame, ReverseBits(LinearToAlaw(0)));
  DtmfDetector detector;
  EXPECT_EQ(KeysOf(Detect(detector, frame)), "8");
  EXPECT_TRUE(detector.KeyPresent());
  EXPECT_EQ(KeysOf(Detect(detector, frame)), "");
  EXPECT_EQ(KeysOf(Detect(detector, quiet)), "");
  EXPECT_FALSE(detector.KeyPresent());
  EXPECT_EQ(KeysOf(Detect(detector, frame)), "8");
}

TEST(DtmfDetector, EveryBlockStartsANewFrameAndDropsItsRemainder) {
  const auto tone = test::DtmfAlaw("4", 100, 0);
  const Bytes quiet(95, ReverseBits(LinearToAlaw(0)));
  struct Case {
    Bytes bytes;
    size_t blockSize;
    std::vector<Key> keys;
  };
  Bytes toneThenQuiet(tone.begin(), tone.begin() + kFrame);
  toneThenQuiet.insert(toneThenQuiet.end(), quiet.begin(), quiet.end());
  Bytes quietThenTone(kFrame, quiet[0]);
  quietThenTone.insert(quietThenTone.end(), tone.begin(), tone.begin() + 95);
  // 300 − 95 = 205 samples make one frame. Each Feed call starts framing at the block's first byte
  // and drops whatever is left that is shorter than a frame, so tone that falls in a dropped
  // remainder is never seen.
  for (const Case& c : {
           Case{Bytes(tone.begin(), tone.begin() + 300), 300, {{'4', 0}}},  // one frame, 95 samples dropped
           Case{Bytes(tone.begin(), tone.begin() + 300), 150, {}},          // no block holds a whole frame
           Case{toneThenQuiet, 300, {{'4', 0}}}, Case{quietThenTone, 300, {}},
           Case{Bytes(tone.begin(), tone.begin() + 800), 400, {{'4', 0}}},  // second block's frame: same key held
       }) {
    DtmfDetector detector;
    EXPECT_EQ(Detect(detector, c.bytes, c.blockSize), c.keys) << c.bytes.size() << " in blocks of " << c.blockSize;
  }
}

TEST(DtmfDetector, KeyOffsetIsTheFrameWithinTheBlock) {
  // With 205-sample frames the tone starts inside frame 5 (1025 to 1230), so the report comes from
  // frame 5 or 6; one Feed call makes the offset relative to the whole input.
  test::Samples audio = test::Silence(150);  // 1200 samples: the tone begins in frame 5
  test::Append(audio, test::DtmfLinear("#", 100, 0));
  const auto bytes = test::ToAlawLine(audio);
  DtmfDetector detector;
  std::vector<size_t> offsets;
  detector.Feed(bytes, Law::Alaw, [&](char, size_t at) { offsets.push_back(at); });
  ASSERT_EQ(offsets.size(), 1u);
  EXPECT_EQ(offsets[0] % kFrame, 0u);
  EXPECT_GE(offsets[0], 5 * kFrame);
  EXPECT_LE(offsets[0], 6 * kFrame);
}

// Vowels can hold two row (or two column) frequencies at once; only a row
// with a column is a key, and such a frame ends a held key.
TEST(DtmfDetector, OnlyARowWithAColumnIsAKey) {
  const double a = test::kDtmfAmplitude;
  struct Case {
    double f1, f2;
  };
  for (const Case& c : {Case{697, 852}, {770, 941}, {852, 941}, {1209, 1633}, {1336, 1477}}) {
    DtmfDetector detector;
    // Each case holds a key, then plays two rows or two columns; that frame has no key, so it
    // clears the mark and the same key is reported again.
    EXPECT_EQ(KeysOf(Detect(detector, test::DtmfAlaw("6", 100, 0))), "6");
    EXPECT_EQ(KeysOf(Detect(detector, test::ToAlawLine(test::TonePair(c.f1, c.f2, 100, a)))), "")
        << c.f1 << " + " << c.f2;
    EXPECT_FALSE(detector.KeyPresent());
    EXPECT_EQ(KeysOf(Detect(detector, test::DtmfAlaw("6", 100, 0))), "6");
  }
}

TEST(DtmfDetector, ThresholdsDecide) {
  const auto bytes = test::DtmfAlaw("3");
  DtmfDetector deaf;
  // With upBorder 5000000 no filter of this tone is loud enough; with downBorder 0 no partner
  // filter counts as quiet. The other values equal the reference's 50000 and 13000.
  deaf.SetThresholds({.upBorder = 5000000, .downBorder = 13000});
  EXPECT_EQ(KeysOf(Detect(deaf, bytes)), "");
  DtmfDetector strict;
  strict.SetThresholds({.upBorder = 50000, .downBorder = 0});
  EXPECT_EQ(KeysOf(Detect(strict, bytes)), "");
}

// tests/data/speech.alw: a few seconds of synthetic speech as line bytes
// (made by tests/data/make_speech.sh).
TEST(DtmfDetector, SpeechGivesNoKeys) {
  // The test needs PARLAVO_SOURCE to find the data; the file must be more than 3 s at 8000 bytes
  // per second, and it is fed in two block sizes so that the frames fall differently.
  const char* source = std::getenv("PARLAVO_SOURCE");
  ASSERT_NE(source, nullptr);
  std::ifstream in(std::string(source) + "/tests/data/speech.alw", std::ios::binary);
  const Bytes speech{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(speech.size(), 8000u * 3);
  EXPECT_EQ(KeysOf(Detect(speech)), "");
  EXPECT_EQ(KeysOf(Detect(speech, 1024)), "");
}

// The kit's µ-law encoder, used for the µ-law tests here and elsewhere.
TEST(SignalKit, UlawEncoderInvertsTheDecoder) {
  for (int code = 0; code < 256; ++code) {
    if (code == 0x7F) continue;  // negative zero decodes to 0, which encodes as 0xFF
    EXPECT_EQ(test::LinearToUlaw(UlawToLinear(code)), code);
  }
  // The two extremes encode to the codes that decode to ±32124 in the µ-law decoding test.
  EXPECT_EQ(test::LinearToUlaw(32767), 0x80);
  EXPECT_EQ(test::LinearToUlaw(-32768), 0x00);
}

}  // namespace
}  // namespace parlavo::audio
