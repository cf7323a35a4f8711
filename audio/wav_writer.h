#pragma once
// Turns an .ALW file of line bytes into a RIFF/WAVE file: PCM, mono,
// 8000 samples per second, 16-bit or 8-bit, with the canonical 44-byte header.

#include <string>

namespace parlavo::audio {

// Writes `target` from `source`. Returns false when the source cannot be read
// or the target cannot be written completely; then no target is left behind.
bool ConvertAlwToWav(const std::string& source, const std::string& target, bool eightBit);

}  // namespace parlavo::audio
