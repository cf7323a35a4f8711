#pragma once
// Reading of the WAV files users give as greetings: 8-bit unsigned or 16-bit
// signed little-endian PCM, mono or stereo, any rate. The header is checked
// at its fixed offsets (RIFF, size, WAVE, fmt, channels, rate, bits); the
// samples are the payload of the "data" chunk, found by walking the chunk
// list, so chunk headers and trailing chunks never become sound. A data size
// beyond the end of the file is cut to the file; an incomplete last frame is
// dropped. Each frame becomes one linear 16-bit value (stereo is mixed).

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace parlavo::audio {

enum class WavStatus { kOk, kNotWave, kEmpty, kBadChannels };

struct WavFormat {
  int channels = 0;         // 1 or 2
  uint32_t sampleRate = 0;  // as the header says, not checked
  int bitsPerSample = 0;    // 8, or 16 for any other value in the header
  uint64_t dataOffset = 0;  // file offset of the first frame
  uint64_t frameCount = 0;  // complete frames of the data chunk inside the file (0 without one)

  int FrameBytes() const { return channels * (bitsPerSample == 8 ? 1 : 2); }
};

// Checks the header of the file open for binary reading and finds its samples.
WavStatus ReadWavHeader(std::FILE* file, WavFormat& format);

// Linear value of each frame of `bytes` (whole frames) into `out`.
void DecodeFrames(const WavFormat& format, std::span<const uint8_t> bytes, int16_t* out);

// Reads the frames of the data chunk in order.
class WavFrameReader {
 public:
  WavFrameReader(std::FILE* file, const WavFormat& format);
  // Up to out.size() frame values; 0 at the end of the samples or after a
  // read error (then Failed() is true).
  size_t Read(std::span<int16_t> out);
  bool Failed() const { return failed_; }

 private:
  std::FILE* file_;
  WavFormat format_;
  uint64_t framesLeft_;
  bool failed_ = false;
  std::vector<uint8_t> bytes_;
};

}  // namespace parlavo::audio
