#include "audio/wav_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "audio/g711.h"
#include "platform/atomic_file.h"

namespace parlavo::audio {
namespace {

constexpr size_t kHeaderBytes = 44;
constexpr size_t kBlockBytes = 64 * 1024;  // source bytes converted per step
constexpr uint32_t kSampleRate = 8000;

void PutLe16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

void PutLe32(uint8_t* p, uint32_t v) {
  PutLe16(p, v);
  PutLe16(p + 2, v >> 16);
}

// The canonical header of a mono PCM file at 8000 Hz with `samples` samples.
// Sizes are 32-bit fields; they wrap for sources above 2 GB as in any WAV.
std::array<uint8_t, kHeaderBytes> WavHeader(uint64_t samples, bool eightBit) {
  const uint32_t bytesPerSample = eightBit ? 1 : 2;
  const auto dataBytes = static_cast<uint32_t>(samples * bytesPerSample);
  std::array<uint8_t, kHeaderBytes> h{};
  const auto tag = [&h](size_t at, const char(&text)[5]) {
    for (size_t i = 0; i < 4; ++i) h[at + i] = static_cast<uint8_t>(text[i]);
  };
  tag(0, "RIFF");
  PutLe32(&h[4], dataBytes + 36);
  tag(8, "WAVE");
  tag(12, "fmt ");
  PutLe32(&h[16], 16);
  PutLe16(&h[20], 1);  // PCM
  PutLe16(&h[22], 1);  // mono
  PutLe32(&h[24], kSampleRate);
  PutLe32(&h[28], kSampleRate * bytesPerSample);
  PutLe16(&h[32], bytesPerSample);
  PutLe16(&h[34], 8 * bytesPerSample);
  tag(36, "data");
  PutLe32(&h[40], dataBytes);
  return h;
}

// Line bytes to samples: 16-bit little-endian, or 8-bit unsigned PCM.
constexpr auto kPcm8OfLineByte = [] {
  std::array<uint8_t, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = LinearToPcm8(AlawToLinear(static_cast<uint8_t>(b)));
  return table;
}();

size_t ConvertBlock(const uint8_t* in, size_t count, bool eightBit, uint8_t* out) {
  if (eightBit) {
    for (size_t i = 0; i < count; ++i) out[i] = kPcm8OfLineByte[in[i]];
    return count;
  }
  for (size_t i = 0; i < count; ++i) {
    const auto v = static_cast<uint16_t>(AlawToLinear(in[i]));
    out[2 * i] = static_cast<uint8_t>(v);
    out[2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  return 2 * count;
}

// Reads up to `size` bytes; -1 on error, 0 at the end.
ssize_t ReadSome(int fd, uint8_t* buffer, size_t size) {
  ssize_t n;
  do n = read(fd, buffer, size);
  while (n < 0 && errno == EINTR);
  return n;
}

// Converts the whole source (of `length` bytes) into `target`.
bool WriteWav(int source, uint64_t length, bool eightBit, os::AtomicFile& target) {
  const auto header = WavHeader(length, eightBit);
  if (!target.Write(header.data(), header.size())) return false;
  std::vector<uint8_t> in(kBlockBytes), out(2 * kBlockBytes);
  for (uint64_t left = length; left > 0;) {
    const ssize_t n = ReadSome(source, in.data(), left < kBlockBytes ? left : kBlockBytes);
    if (n <= 0) return false;  // a read error, or the source shrank under us
    if (!target.Write(out.data(), ConvertBlock(in.data(), static_cast<size_t>(n), eightBit, out.data()))) return false;
    left -= static_cast<uint64_t>(n);
  }
  return true;
}

}  // namespace

bool ConvertAlwToWav(const std::string& source, const std::string& target, bool eightBit) {
  const int fd = open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (ok) {
    os::AtomicFile wav(target);
    ok = WriteWav(fd, static_cast<uint64_t>(info.st_size), eightBit, wav) && wav.Commit(/*durable=*/false);
  }
  close(fd);
  return ok;
}

}  // namespace parlavo::audio
