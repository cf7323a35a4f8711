#pragma once
// A call's line bytes as Opus in an Ogg file: mono, tuned for speech at
// kOpusBitrate bits per second, about a tenth of the size of 16-bit WAV.

#include <string>

namespace parlavo::mail {

inline constexpr int kOpusBitrate = 12000;

// Writes `target` from the .ALW file `source`; false when either fails.
bool ConvertAlwToOpus(const std::string& source, const std::string& target);

}  // namespace parlavo::mail
