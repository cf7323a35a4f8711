/*
 * Tests the WAV header reader and the frame reader on files built in memory. FileWith writes the
 * bytes to a memory file and rewinds it, and ReadAll reads the header and then every frame in
 * pieces of three. The cases cover how 8-bit and 16-bit mono or stereo frames become one 16-bit
 * value each, skipping of chunks other than data, staying inside the file's real length, and the
 * order of the header checks. Last, many cut and randomly changed files go through the whole
 * ConvertWavStream path.
 */
#include "audio/wav_reader.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdio>
#include <memory>
#include <random>

#include "audio/wav_to_alw.h"
#include "tests/audio/greeting_fixture.h"

namespace parlavo::audio {
namespace {

using test::Chunk;
using test::FmtPayload;
using test::Riff;

// Deleter for File, so each stream closes when its File goes out of scope.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A file in memory (tmpfile() is slow on some file systems).
File MemoryFile() { return File(fdopen(memfd_create("wav", 0), "w+b")); }

File FileWith(const std::string& content) {
  File f = MemoryFile();
  std::fwrite(content.data(), 1, content.size(), f.get());
  // Without the rewind the reader would start at the end of what was just written and find
  // nothing.
  std::rewind(f.get());
  return f;
}

// Status, format and every frame value of a file.
struct ReadResult {
  WavStatus status;
  WavFormat format;
  std::vector<int16_t> values;
};

ReadResult ReadAll(const std::string& content) {
  File f = FileWith(content);
  // ReadWavHeader fills r.format through the reference; the status decides whether any frames are
  // read.
  ReadResult r{ReadWavHeader(f.get(), r.format), {}, {}};
  if (r.status != WavStatus::kOk) return r;
  WavFrameReader reader(f.get(), r.format);
  int16_t piece[3];  // small pieces: reads must resume where they stopped
  while (const size_t n = reader.Read(piece)) r.values.insert(r.values.end(), piece, piece + n);
  // The loop ends once Read returns 0, which alone doesn't tell the end of the data from a failed
  // read.
  EXPECT_FALSE(reader.Failed());
  return r;
}

// Each int becomes one char, so 128 to 255 give those raw bytes.
std::string Bytes(std::initializer_list<int> bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(WavReader, FrameValuesFollowTheFormatTable) {
  struct Case {
    int channels, bits;
    std::string frame;
    int16_t value;
  };
  // The values match (byte - 128) << 8 for 8 bits, and the mean of the two channels for stereo:
  // {255, 0} gives (32512 + -32768) / 2 = -128.
  const Case cases[] = {
      {1, 8, Bytes({0}), -32768},
      {1, 8, Bytes({128}), 0},
      {1, 8, Bytes({255}), 32512},
      {2, 8, Bytes({255, 0}), -128},
      {2, 8, Bytes({255, 255}), 32512},
      {2, 8, Bytes({0, 0}), -32768},
      {1, 16, Bytes({0x00, 0x80}), -32768},
      {1, 16, Bytes({0xFF, 0x7F}), 32767},
      {2, 16, test::Pcm16({1000, -3001}), -1001},  // arithmetic shift of -2001
      {2, 16, test::Pcm16({-32768, -32768}), -32768},
      {2, 16, test::Pcm16({32767, 32767}), 32767},
  };
  for (const Case& c : cases) {
    const ReadResult r = ReadAll(test::Wav(8000, c.channels, c.bits, c.frame));
    ASSERT_EQ(r.status, WavStatus::kOk);
    EXPECT_EQ(r.values, std::vector<int16_t>{c.value}) << c.channels << " channels, " << c.bits << " bits";
  }
}

TEST(WavReader, TakesOnlyTheSamplesOfTheDataChunk) {
  const std::string samples = test::Pcm16({1, -2, 3, -4, 5, -6, 7});
  const std::string fmt = Chunk("fmt ", FmtPayload(22050, 1, 16));
  const std::string data = Chunk("data", samples);
  const std::string list = Chunk("LIST", "INFOISFT\x05\0\0\0parlavo");  // odd size: padded
  // The data chunk comes straight after fmt, after a LIST chunk, before one, and after an
  // extensible fmt with a fact chunk; each must give the same seven values.
  const std::string files[] = {
      Riff(fmt + data), Riff(fmt + list + data), Riff(fmt + data + list),
      Riff(Chunk("fmt ", FmtPayload(22050, 1, 16, true)) + Chunk("fact", "\x07\0\0\0") + data),  // extensible
  };
  for (const std::string& file : files) {
    const ReadResult r = ReadAll(file);
    ASSERT_EQ(r.status, WavStatus::kOk);
    EXPECT_EQ(r.format.sampleRate, 22050u);
    EXPECT_EQ(r.values, (std::vector<int16_t>{1, -2, 3, -4, 5, -6, 7}));
  }
}

TEST(WavReader, KeepsInsideTheFileAndDropsAnIncompleteFrame) {
  const std::string fmt = Chunk("fmt ", FmtPayload(8000, 2, 16));
  std::string sizeBeyondEnd = Riff(fmt + Chunk("data", test::Pcm16({10, 20, 30, 40})));
  // Bytes 40 to 43 are the data chunk's size field; the 8 bytes really there are two stereo
  // frames, (10 + 20) / 2 = 15 and (30 + 40) / 2 = 35.
  sizeBeyondEnd[40] = '\xFF', sizeBeyondEnd[41] = '\xFF', sizeBeyondEnd[42] = '\xFF', sizeBeyondEnd[43] = '\xFF';
  EXPECT_EQ(ReadAll(sizeBeyondEnd).values, (std::vector<int16_t>{15, 35}));
  // Three extra bytes are less than one 4-byte frame, so no third value is read.
  EXPECT_EQ(ReadAll(sizeBeyondEnd + "\x01\x02\x03").values, (std::vector<int16_t>{15, 35}));

  std::string hugeChunkFirst = Riff(fmt + Chunk("junk", "abcd") + Chunk("data", test::Pcm16({1, 1})));
  // Here bytes 40 to 43 are the junk chunk's size, so skipping it passes the end of the file and
  // the data chunk is never reached.
  hugeChunkFirst[40] = '\xFE', hugeChunkFirst[41] = '\xFF', hugeChunkFirst[42] = '\xFF', hugeChunkFirst[43] = '\xFF';
  const ReadResult lost = ReadAll(hugeChunkFirst);
  EXPECT_EQ(lost.status, WavStatus::kOk);
  EXPECT_EQ(lost.format.frameCount, 0u);
  EXPECT_EQ(ReadAll(Riff(fmt)).format.frameCount, 0u);  // no data chunk
}

TEST(WavReader, ChecksTheFixedHeaderFieldsInOrder) {
  const std::string good = test::Wav(8000, 1, 16, test::Pcm16({1}));
  auto with = [&](size_t offset, const std::string& bytes) {
    return std::string(good).replace(offset, bytes.size(), bytes);
  };
  struct Case {
    std::string file;
    WavStatus status;
  };
  const Case cases[] = {
      {"", WavStatus::kNotWave},
      {"RIFF", WavStatus::kEmpty},  // the size reads as 0
      {with(0, "RIFX"), WavStatus::kNotWave},
      {with(4, std::string(4, '\0')), WavStatus::kEmpty},
      {with(4, std::string(4, '\0')).replace(8, 4, "AVI "), WavStatus::kEmpty},  // the size comes first
      {with(8, "AVI "), WavStatus::kNotWave},
      {with(12, "JUNK"), WavStatus::kNotWave},
      {with(22, Bytes({0, 0})), WavStatus::kBadChannels},
      {with(22, Bytes({3, 0})), WavStatus::kBadChannels},
      {good.substr(0, 30), WavStatus::kNotWave},  // cut inside the format fields
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.file).status, c.status) << c.file.size() << " bytes";
}

// Whatever the bytes, a conversion ends, stays inside its buffers (run under
// AddressSanitizer) and writes at most the filter's output for the file.
TEST(WavReader, HostileFilesNeitherCrashNorHang) {
  const std::string base =
      Riff(Chunk("fmt ", FmtPayload(44100, 2, 16)) + Chunk("LIST", "abc") + Chunk("data", test::RandomBytes(4000, 3)));
  std::vector<std::string> files;
  // Every prefix up to 80 bytes cuts the header inside each of its fields.
  for (size_t length = 0; length < 80; ++length) files.push_back(base.substr(0, length));
  std::mt19937 random(11);
  for (int i = 0; i < 300; ++i) {
    std::string file = base;
    // Only the first 64 bytes, the header area, are changed; the fixed seed makes the files
    // repeatable.
    for (int flips = 0; flips < 4; ++flips) file[random() % 64] = static_cast<char>(random());
    files.push_back(file);
  }
  for (const std::string& file : files) {
    File in = FileWith(file);
    File out = MemoryFile();
    const ConvertStatus status = ConvertWavStream(in.get(), out.get());
    std::fflush(out.get());
    const long written = std::ftell(out.get());
    if (status != ConvertStatus::kDone) {
      EXPECT_EQ(written, 0);
      continue;
    }
    WavFormat format;
    // Reading the header again gives the frame count the converter worked from.
    std::rewind(in.get());
    ASSERT_EQ(ReadWavHeader(in.get(), format), WavStatus::kOk);
    // A direct rate writes one byte per frame; any other rate writes the filter's output count.
    const uint64_t expected = IsDirectRate(format.sampleRate)
                                  ? format.frameCount
                                  : OutputCount(DesignFilter(format.sampleRate), format.frameCount);
    EXPECT_EQ(uint64_t(written), expected);
    // The frames taken never exceed the bytes really in the file.
    EXPECT_LE(format.frameCount * format.FrameBytes(), file.size());
  }
}

}  // namespace
}  // namespace parlavo::audio
