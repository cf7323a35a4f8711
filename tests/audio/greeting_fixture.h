#pragma once
// Test material for the greeting conversion: WAV files built in memory, and
// a plain reference of the conversion written straight from its definition
// (frame values, zero padding, polyphase windows, wrapping dot product), to
// hold the streaming, vectorised converter against.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "audio/g711.h"
#include "audio/resampler.h"

namespace parlavo::test {

inline void PutLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}

inline std::string Chunk(const std::string& id, const std::string& payload) {
  std::string s = id;
  PutLe(s, static_cast<uint32_t>(payload.size()), 4);
  s += payload;
  if (payload.size() % 2) s.push_back('\0');
  return s;
}

inline std::string FmtPayload(uint32_t rate, int channels, int bits, bool extensible = false) {
  const int blockAlign = channels * bits / 8;
  std::string f;
  PutLe(f, extensible ? 0xFFFE : 1, 2);
  PutLe(f, channels, 2);
  PutLe(f, rate, 4);
  PutLe(f, rate * blockAlign, 4);
  PutLe(f, blockAlign, 2);
  PutLe(f, bits, 2);
  if (extensible) {
    PutLe(f, 22, 2);
    PutLe(f, bits, 2);
    PutLe(f, channels == 1 ? 4 : 3, 4);
    f += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);  // PCM sub-format
  }
  return f;
}

// RIFF/WAVE file of the given chunks (after "WAVE").
inline std::string Riff(const std::string& chunks) {
  std::string s = "RIFF";
  PutLe(s, static_cast<uint32_t>(chunks.size() + 4), 4);
  return s + "WAVE" + chunks;
}

// A canonical 44-byte-header WAV file holding `frames` (raw frame bytes).
inline std::string Wav(uint32_t rate, int channels, int bits, const std::string& frames) {
  return Riff(Chunk("fmt ", FmtPayload(rate, channels, bits)) + Chunk("data", frames));
}

inline std::string RandomBytes(size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::string s(count, '\0');
  for (auto& c : s) c = static_cast<char>(random());
  return s;
}

inline std::string Pcm16(const std::vector<int16_t>& samples) {
  std::string s;
  for (int16_t v : samples) PutLe(s, static_cast<uint16_t>(v), 2);
  return s;
}

// Frame values as the format table defines them.
inline std::vector<int16_t> ReferenceFrames(const std::string& bytes, int channels, int bits) {
  auto u8 = [&](size_t i) { return static_cast<int>(static_cast<uint8_t>(bytes[i])); };
  auto s16 = [&](size_t i) { return static_cast<int>(static_cast<int16_t>(u8(i) | u8(i + 1) << 8)); };
  const size_t frameBytes = size_t(channels) * bits / 8;
  std::vector<int16_t> values;
  for (size_t i = 0; i + frameBytes <= bytes.size(); i += frameBytes) {
    int v = 0;
    if (bits == 8 && channels == 1) v = (u8(i) - 128) * 256;
    if (bits == 8 && channels == 2) v = (u8(i) - 128) * 128 + (u8(i + 1) - 128) * 128;
    if (bits == 16 && channels == 1) v = s16(i);
    if (bits == 16 && channels == 2) v = (s16(i) + s16(i + 2)) >> 1;
    values.push_back(static_cast<int16_t>(v));
  }
  return values;
}

inline uint8_t LineByte(int value) { return audio::ReverseBits(audio::LinearToAlaw(value)); }

// Linear outputs of the polyphase filter, by its definition: x padded with
// N − 1 zeros at each end; output n takes phase n mod P and the window at
// floor(n·h / P), while the window lies inside the padded samples.
inline std::vector<int16_t> ReferenceFilter(const std::vector<int16_t>& x, uint32_t rate) {
  const audio::FilterDesign d = audio::DesignFilter(rate);
  const std::vector<int32_t> c = audio::BuildCoefficients(d);
  const size_t taps = d.tapCount;
  std::vector<int32_t> z(taps - 1, 0);
  z.insert(z.end(), x.begin(), x.end());
  z.resize(z.size() + taps - 1, 0);
  std::vector<int16_t> out;
  for (uint64_t n = 0;; ++n) {
    const uint64_t j = n % d.phaseCount, m = n * d.inputStep / d.phaseCount;
    if (m + taps > z.size()) break;
    uint32_t acc = 0;
    for (size_t k = 0; k < taps; ++k) acc += static_cast<uint32_t>(c[j * taps + k]) * static_cast<uint32_t>(z[m + k]);
    out.push_back(static_cast<int16_t>(static_cast<int32_t>(acc) >> 16));
  }
  return out;
}

// The .ALW bytes a source of these frame values and this rate must give.
inline std::string ReferenceLineBytes(const std::vector<int16_t>& x, uint32_t rate) {
  std::string bytes;
  for (int16_t v : audio::IsDirectRate(rate) ? x : ReferenceFilter(x, rate))
    bytes.push_back(static_cast<char>(LineByte(v)));
  return bytes;
}

}  // namespace parlavo::test
