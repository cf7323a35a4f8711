#include "audio/level_strip.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>

#include "audio/g711.h"

namespace parlavo::audio {
namespace {

constexpr double kFullScaleSquare = 32768.0 * 32768.0;

// Squares of the linear samples, indexed by line byte.
const std::array<double, 256>& SquareOfLineByte() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> squares{};
    for (int b = 0; b < 256; ++b) squares[b] = double(AlawToLinear(uint8_t(b))) * AlawToLinear(uint8_t(b));
    return squares;
  }();
  return table;
}

// Sums the squares of a file's line bytes into kStripPoints stretches as it
// is read, so the file is never held whole.
class StripAccumulator {
 public:
  explicit StripAccumulator(size_t total) : total_(total) {}

  void Add(const uint8_t* bytes, size_t count) {
    const auto& square = SquareOfLineByte();
    for (size_t i = 0; i < count; ++i, ++seen_) {
      const size_t point = std::min(seen_ * kStripPoints / total_, kStripPoints - 1);
      sums_[point] += square[bytes[i]];
      ++counts_[point];
    }
  }

  std::vector<uint8_t> Strip() const {
    std::vector<uint8_t> strip(kStripPoints, 0);
    // With fewer bytes than points some stretches are empty; they repeat the one before.
    for (size_t p = 0; p < kStripPoints; ++p)
      strip[p] = counts_[p] ? StripLevel(sums_[p] / double(counts_[p])) : (p ? strip[p - 1] : 0);
    return strip;
  }

 private:
  size_t total_;
  size_t seen_ = 0;
  std::array<double, kStripPoints> sums_{};
  std::array<size_t, kStripPoints> counts_{};
};

}  // namespace

uint8_t StripLevel(double meanSquare) {
  if (meanSquare <= 0) return 0;
  const double db = 10.0 * std::log10(meanSquare / kFullScaleSquare);
  const double scaled = (db - kStripFloorDb) / -kStripFloorDb * 255.0;
  return static_cast<uint8_t>(std::clamp(std::lround(scaled), 0L, 255L));
}

std::vector<uint8_t> LevelStrip(const uint8_t* lineBytes, size_t count) {
  if (count == 0) return {};
  StripAccumulator strip(count);
  strip.Add(lineBytes, count);
  return strip.Strip();
}

std::vector<uint8_t> LevelStripOfFile(const std::string& alwPath) {
  const int fd = open(alwPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  const off_t size = lseek(fd, 0, SEEK_END);
  if (size <= 0 || lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return {};
  }
  StripAccumulator strip(static_cast<size_t>(size));
  uint8_t chunk[65536];
  size_t left = static_cast<size_t>(size);
  while (left > 0) {
    const ssize_t n = read(fd, chunk, std::min(sizeof chunk, left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    strip.Add(chunk, static_cast<size_t>(n));
    left -= static_cast<size_t>(n);
  }
  close(fd);
  // A file that shrank while read has its missing end counted as silence.
  return strip.Strip();
}

}  // namespace parlavo::audio
