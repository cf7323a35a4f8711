#pragma once
// G.711 coding of line bytes. A line byte is an A-law code with its bit order
// mirrored (bit 0 of the line byte is bit 7 of the code); every byte to or
// from a line and every byte of an .ALW file is one. Linear samples are
// signed 16-bit; 8-bit PCM samples are unsigned with 128 as zero. All tables
// are built at compile time; nothing here holds state.

#include <array>
#include <cstdint>

namespace parlavo::audio {

namespace detail {

constexpr uint8_t Mirror(uint8_t b) {
  uint8_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (b & (1u << i)) r |= static_cast<uint8_t>(0x80u >> i);
  return r;
}

// A-law decoding scaled to 16 bits, indexed by line byte.
constexpr int16_t DecodeLineByte(uint8_t lineByte) {
  const int d = Mirror(lineByte) ^ 0x55;
  const int s = (d >> 4) & 7;
  const int q = d & 0x0F;
  const int m = s == 0 ? 16 * q + 8 : (16 * q + 264) << (s - 1);
  return static_cast<int16_t>((d & 0x80) ? m : -m);
}

// µ-law decoding scaled by 4, indexed by the code as received.
constexpr int16_t DecodeUlaw(uint8_t code) {
  const int u = static_cast<uint8_t>(~code);
  const int s = (u >> 4) & 7;
  const int q = u & 0x0F;
  const int m = ((8 * q + 132) << s) - 132;
  return static_cast<int16_t>((u & 0x80) ? -m : m);
}

template <typename T, typename F>
constexpr std::array<T, 256> Table(F f) {
  std::array<T, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = f(static_cast<uint8_t>(i));
  return table;
}

}  // namespace detail

inline constexpr std::array<uint8_t, 256> kReverseBits = detail::Table<uint8_t>(detail::Mirror);
inline constexpr std::array<int16_t, 256> kAlawToLinear = detail::Table<int16_t>(detail::DecodeLineByte);
inline constexpr std::array<int16_t, 256> kUlawToLinear = detail::Table<int16_t>(detail::DecodeUlaw);
inline constexpr std::array<int16_t, 8> kAlawSegmentEnd = {255, 511, 1023, 2047, 4095, 8191, 16383, 32767};

// Mirrors a byte: turns a G.711 code into a line byte and back.
constexpr uint8_t ReverseBits(uint8_t b) { return kReverseBits[b]; }
// Linear sample of a line byte.
constexpr int16_t AlawToLinear(uint8_t lineByte) { return kAlawToLinear[lineByte]; }
// Linear sample of a µ-law code (not mirrored).
constexpr int16_t UlawToLinear(uint8_t code) { return kUlawToLinear[code]; }

// A-law code (not mirrored) of a sample in the 16-bit range. Adds 8 below
// 32760 before the segment search, and encodes -7..-1 like positive zero.
constexpr uint8_t LinearToAlaw(int x) {
  int mask = 0xD5;
  if (x < 0) {
    mask = 0x55;
    x = -x;
  }
  if (x < 32760) x += 8;
  if (x < 16) mask = 0xD5;
  int s = 0;
  while (s < 8 && x > kAlawSegmentEnd[s]) ++s;
  if (s == 8) return static_cast<uint8_t>(0x7F ^ mask);
  const int q = (s < 2 ? x >> 4 : x >> (s + 3)) & 0x0F;
  return static_cast<uint8_t>(((s << 4) | q) ^ mask);
}

// µ-law code of a sample in the 16-bit range (G.711: bias 132, clipped at
// 32635); UlawToLinear gives the sample back for every code but 0x7F.
constexpr uint8_t LinearToUlaw(int x) {
  int sign = 0;
  if (x < 0) {
    sign = 0x80;
    x = -x;
  }
  x = (x > 32635 ? 32635 : x) + 132;
  int exponent = 7;
  for (int mask = 0x4000; (x & mask) == 0 && exponent > 0; mask >>= 1) --exponent;
  const int mantissa = (x >> (exponent + 3)) & 0x0F;
  return static_cast<uint8_t>(~(sign | (exponent << 4) | mantissa));
}

// 8-bit PCM sample of a linear sample: (v >> 8) + 128, low 8 bits.
constexpr uint8_t LinearToPcm8(int16_t v) { return static_cast<uint8_t>((v >> 8) + 128); }
// Linear sample of an 8-bit PCM sample.
constexpr int16_t Pcm8ToLinear(uint8_t p) { return static_cast<int16_t>((p - 128) * 256); }

}  // namespace parlavo::audio
