#pragma once
// The level strip of a message: its loudness over time at a fixed number of
// points, evenly spaced over the whole recording, for drawing a picture of
// the message in a list. Each point is the mean power of the line bytes of
// its stretch on a dB scale: 0 at kStripFloorDb (and for anything quieter),
// 255 at full scale, linear in dB between.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace parlavo::audio {

inline constexpr size_t kStripPoints = 200;
inline constexpr double kStripFloorDb = -60.0;

// The strip of `count` line bytes: kStripPoints values, or none for no bytes.
std::vector<uint8_t> LevelStrip(const uint8_t* lineBytes, size_t count);

// The strip of an .ALW file, read in one pass; none when it is missing or empty.
std::vector<uint8_t> LevelStripOfFile(const std::string& alwPath);

// The level of a mean power `meanSquare` (in 16-bit sample units squared) as a strip value.
uint8_t StripLevel(double meanSquare);

}  // namespace parlavo::audio
