/*
 * Checks ConvertAlwToWav, which reads a headerless file of A-law line bytes and writes a mono 8000
 * Hz PCM WAV file with either 16-bit or 8-bit samples. Each test writes its input into a fresh
 * TempWorkDir, converts it, and reads the result back as a byte string. The first 44 bytes are the
 * header, which is checked field by field with Le32 and Le16. Everything after the header is
 * compared with the decoding from g711.h. A failed conversion must return false and leave no files
 * behind.
 */
#include "audio/wav_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "audio/g711.h"
#include "tests/support/temp_dir.h"

namespace parlavo::audio {
namespace {

uint32_t Le32(const std::string& b, size_t at) {
  // Assembles four bytes, least significant first. The top byte is widened to uint32_t before the
  // 24-bit shift, because a promoted int would overflow for bytes of 0x80 and above, such as the
  // 0xAB filler.
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

class WavWriterTest : public ::testing::Test {
 protected:
  test::TempWorkDir dir_;
};

TEST_F(WavWriterTest, HeaderFollowsTheSourceLengthForBothWidths) {
  struct Case {
    size_t sourceBytes;
    bool eightBit;
    size_t fileBytes;
  };
  // File size is header plus samples: 8000 source bytes give 44 + 16000 = 16044 at 16 bits and 44
  // + 8000 = 8044 at 8 bits. An empty source still yields a bare 44-byte header.
  const Case cases[] = {{0, false, 44}, {0, true, 44}, {8000, false, 16044}, {8000, true, 8044}};
  for (const auto& c : cases) {
    dir_.Write("IN.ALW", std::string(c.sourceBytes, '\xAB'));
    ASSERT_TRUE(ConvertAlwToWav("IN.ALW", "OUT.WAV", c.eightBit));
    const std::string wav = dir_.Read("OUT.WAV");
    const uint32_t width = c.eightBit ? 1 : 2;
    ASSERT_EQ(wav.size(), c.fileBytes);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own 8-byte tag and length, so a 16044-byte file reports 16036.
    EXPECT_EQ(Le32(wav, 4), c.fileBytes - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le32(wav, 16), 16u);
    EXPECT_EQ(Le16(wav, 20), 1);  // PCM
    EXPECT_EQ(Le16(wav, 22), 1);  // mono
    EXPECT_EQ(Le32(wav, 24), 8000u);
    // Byte rate and block align scale with sample width: 16000 and 2 for 16-bit samples, 8000 and
    // 1 for 8-bit.
    EXPECT_EQ(Le32(wav, 28), 8000 * width);
    EXPECT_EQ(Le16(wav, 32), width);
    EXPECT_EQ(Le16(wav, 34), 8 * width);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Le32(wav, 40), c.sourceBytes * width);
  }
}

TEST_F(WavWriterTest, SamplesAreTheDecodedLineBytes) {
  dir_.Write("IN.ALW", std::string("\xAB\x2A\x00\x01", 4));
  ASSERT_TRUE(ConvertAlwToWav("IN.ALW", "16.WAV", false));
  ASSERT_TRUE(ConvertAlwToWav("IN.ALW", "8.WAV", true));
  // +8, -24, -5504, +5504 as 16-bit little-endian and as 8-bit PCM.
  EXPECT_EQ(dir_.Read("16.WAV").substr(44), std::string("\x08\x00\xE8\xFF\x80\xEA\x80\x15", 8));
  EXPECT_EQ(dir_.Read("8.WAV").substr(44), std::string("\x80\x7F\x6A\x95", 4));
}

TEST_F(WavWriterTest, BlocksJoinSeamlesslyAndTheTargetIsReplaced) {
  std::string alw(200000, '\0');  // several conversion blocks, not a multiple of one
  // Mixing i*7 with i/256 makes neighbouring blocks differ, so a block written twice or out of
  // place would not match.
  for (size_t i = 0; i < alw.size(); ++i) alw[i] = static_cast<char>(i * 7 + i / 256);
  dir_.Write("IN.ALW", alw);
  std::string expected16, expected8;
  for (const char b : alw) {
    const int16_t v = AlawToLinear(static_cast<uint8_t>(b));
    expected16 += {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    expected8 += static_cast<char>(LinearToPcm8(v));
  }
  // A larger stale target checks that the output is truncated, not merely overwritten; otherwise
  // 'x' bytes would remain past the new data.
  dir_.Write("OUT.WAV", std::string(1000000, 'x'));
  ASSERT_TRUE(ConvertAlwToWav("IN.ALW", "OUT.WAV", false));
  EXPECT_TRUE(dir_.Read("OUT.WAV").substr(44) == expected16);
  ASSERT_TRUE(ConvertAlwToWav("IN.ALW", "OUT.WAV", true));
  EXPECT_TRUE(dir_.Read("OUT.WAV").substr(44) == expected8);
}

TEST_F(WavWriterTest, FailuresLeaveNothingBehind) {
  dir_.Write("IN.ALW", std::string(100, '\xAB'));
  EXPECT_FALSE(ConvertAlwToWav("MISSING.ALW", "OUT.WAV", false));
  EXPECT_FALSE(ConvertAlwToWav("IN.ALW", "no/such/dir/OUT.WAV", false));
  std::filesystem::create_directory("ADIR");
  EXPECT_FALSE(ConvertAlwToWav("ADIR", "OUT.WAV", false));                    // a directory is no source
  EXPECT_FALSE(ConvertAlwToWav("IN.ALW", "ADIR", false));                     // nor a target
  // Only the two entries made here remain, so neither a partial OUT.WAV nor any other file
  // survives a failure.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // IN.ALW and ADIR
  EXPECT_TRUE(std::filesystem::is_empty("ADIR"));
}

}  // namespace
}  // namespace parlavo::audio
