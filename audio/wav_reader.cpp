/*
 * Parses a RIFF/WAVE header and streams its frames as mono 16-bit values. ReadWavHeader checks the
 * fixed fields, walks the chunk list for the data payload and records its offset and whole-frame
 * count. WavFrameReader seeks there once and then reads sequentially, so nothing else may move the
 * FILE position between its Read calls.
 */
#include "audio/wav_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace parlavo::audio {
namespace {

constexpr size_t kHeaderBytes = 36;    // up to the bits-per-sample field
constexpr uint64_t kFirstChunk = 12;   // the chunk list follows "RIFF", size, "WAVE"
constexpr size_t kReadFrames = 16384;  // frames per read

// p[3] is widened to uint32_t before the 24-bit shift, since a promoted int would overflow when
// its top bit is set.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int16_t Sample16(const uint8_t* p) { return static_cast<int16_t>(Le16(p)); }
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

uint64_t FileSize(std::FILE* file) {
  struct stat st {};
  return fstat(fileno(file), &st) == 0 && st.st_size > 0 ? uint64_t(st.st_size) : 0;
}

bool ReadAt(std::FILE* file, uint64_t offset, uint8_t* out, size_t size) {
  return fseeko(file, off_t(offset), SEEK_SET) == 0 && std::fread(out, 1, size, file) == size;
}

// Offset and size of the payload of the "data" chunk, the size cut to the
// file; {0, 0} when there is none. Every step moves forward by at least 8
// bytes, so the walk ends on any input.
std::pair<uint64_t, uint64_t> FindDataChunk(std::FILE* file) {
  const uint64_t fileSize = FileSize(file);
  uint8_t header[8];
  for (uint64_t pos = kFirstChunk; pos + 8 <= fileSize && ReadAt(file, pos, header, 8);) {
    const uint64_t size = Le32(header + 4);
    // In a 100-byte file, a data header at 36 declaring 1000 bytes gives offset 44 and size 56.
    if (Tag(header, "data")) return {pos + 8, std::min(size, fileSize - (pos + 8))};
    // Odd sizes carry one pad byte: a 9-byte chunk advances pos by 18.
    pos += 8 + size + (size & 1);
  }
  return {0, 0};
}

}  // namespace

WavStatus ReadWavHeader(std::FILE* file, WavFormat& format) {
  std::array<uint8_t, kHeaderBytes> h{};
  // A failed seek reads nothing; h is zero-filled, so unread bytes count as zeros in the checks
  // below.
  const size_t got = fseeko(file, 0, SEEK_SET) == 0 ? std::fread(h.data(), 1, h.size(), file) : 0;
  if (!Tag(&h[0], "RIFF")) return WavStatus::kNotWave;
  if (Le32(&h[4]) == 0) return WavStatus::kEmpty;
  if (!Tag(&h[8], "WAVE") || !Tag(&h[12], "fmt ")) return WavStatus::kNotWave;
  const int channels = Le16(&h[22]);
  if (channels != 1 && channels != 2) return WavStatus::kBadChannels;
  if (got < kHeaderBytes) return WavStatus::kNotWave;
  format.channels = channels;
  format.sampleRate = Le32(&h[24]);
  format.bitsPerSample = Le16(&h[34]) == 8 ? 8 : 16;
  const auto [offset, size] = FindDataChunk(file);
  format.dataOffset = offset;
  // FrameBytes is 1, 2 or 4 here; 1003 stereo 16-bit bytes give 250 frames.
  format.frameCount = size / format.FrameBytes();
  return WavStatus::kOk;
}

void DecodeFrames(const WavFormat& format, std::span<const uint8_t> bytes, int16_t* out) {
  const uint8_t* p = bytes.data();
  const size_t frames = bytes.size() / format.FrameBytes();
  if (format.bitsPerSample == 8 && format.channels == 1) {
    for (size_t i = 0; i < frames; ++i) out[i] = static_cast<int16_t>((p[i] - 128) * 256);
  } else if (format.bitsPerSample == 8) {
    // Each channel is scaled by 128, not 256, so the sum is their mean: 255 and 1 give 0.
    for (size_t i = 0; i < frames; ++i)
      out[i] = static_cast<int16_t>((p[2 * i] - 128) * 128 + (p[2 * i + 1] - 128) * 128);
  } else if (format.channels == 1) {
    for (size_t i = 0; i < frames; ++i) out[i] = Sample16(p + 2 * i);
  } else {
    // The sum is taken in int, so it cannot overflow before halving; the shift rounds down, so -1
    // and 0 give -1.
    for (size_t i = 0; i < frames; ++i)
      out[i] = static_cast<int16_t>((Sample16(p + 4 * i) + Sample16(p + 4 * i + 2)) >> 1);
  }
}

WavFrameReader::WavFrameReader(std::FILE* file, const WavFormat& format)
    : file_(file), format_(format), framesLeft_(format.frameCount) {
  // ReadWavHeader leaves the position after the chunk walk, so this seek is needed before the
  // first Read.
  if (framesLeft_ > 0 && fseeko(file_, off_t(format.dataOffset), SEEK_SET) != 0) {
    failed_ = true;
    framesLeft_ = 0;
  }
}

size_t WavFrameReader::Read(std::span<int16_t> out) {
  const size_t wanted = std::min<uint64_t>({out.size(), framesLeft_, kReadFrames});
  const size_t frameBytes = format_.FrameBytes();
  bytes_.resize(wanted * frameBytes);
  const size_t frames = std::fread(bytes_.data(), 1, bytes_.size(), file_) / frameBytes;
  if (frames < wanted) {  // the file ended early or could not be read
    // An early end of file only ends the stream; Failed() turns true just on a stream error.
    failed_ = std::ferror(file_) != 0;
    framesLeft_ = 0;
  } else {
    framesLeft_ -= frames;
  }
  DecodeFrames(format_, std::span(bytes_).first(frames * frameBytes), out.data());
  return frames;
}

}  // namespace parlavo::audio
