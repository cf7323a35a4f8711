#pragma once
// G.711 payloads of RTP and the engine's line bytes (A-law, bit order
// mirrored): PCMA is the line byte mirrored; PCMU passes through the linear
// sample. Tables built at compile time.

#include <array>
#include <cstdint>

#include "audio/g711.h"

namespace parlavo::sip {

inline constexpr std::array<uint8_t, 256> kUlawToLine = [] {
  std::array<uint8_t, 256> table{};
  for (int code = 0; code < 256; ++code)
    table[code] = audio::ReverseBits(audio::LinearToAlaw(audio::UlawToLinear(static_cast<uint8_t>(code))));
  return table;
}();

inline constexpr std::array<uint8_t, 256> kLineToUlaw = [] {
  std::array<uint8_t, 256> table{};
  for (int line = 0; line < 256; ++line)
    table[line] = audio::LinearToUlaw(audio::AlawToLinear(static_cast<uint8_t>(line)));
  return table;
}();

// Line bytes of a received payload, and the payload of line bytes to send.
constexpr uint8_t LineOfPcma(uint8_t code) { return audio::ReverseBits(code); }
constexpr uint8_t LineOfPcmu(uint8_t code) { return kUlawToLine[code]; }
constexpr uint8_t PcmaOfLine(uint8_t line) { return audio::ReverseBits(line); }
constexpr uint8_t PcmuOfLine(uint8_t line) { return kLineToUlaw[line]; }

}  // namespace parlavo::sip
