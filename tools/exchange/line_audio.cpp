/*
 * Turns a caller's audio into line bytes, each linear sample going through LinearToAlaw and then
 * ReverseBits. LoadVoice reads a file whole; for a .wav name, DecodeWav walks the RIFF chunks,
 * DecodeSamples takes the first channel as linear samples and Resample brings them to 8000 Hz.
 * DtmfKeys builds key presses from tone pairs and silence.
 */
#include "tools/exchange/line_audio.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "audio/g711.h"
#include "capi/capi_defs.h"

namespace parlavo::exchange {
namespace {

using parlavo::capi::GetDword;
using parlavo::capi::GetWord;

uint8_t LineByte(int sample) { return audio::ReverseBits(audio::LinearToAlaw(sample)); }

struct WavFormat {
  uint16_t format = 0;  // 1 PCM, 6 A-law
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
};

// Linear samples of the first channel.
std::vector<int> DecodeSamples(const WavFormat& f, const uint8_t* data, size_t size) {
  // frame is the bytes of one sample across all channels: 16-bit stereo gives 4, of which only the
  // first 2 are read. A zero frame yields no samples.
  const size_t frame = static_cast<size_t>(f.channels) * (f.bits / 8);
  std::vector<int> samples;
  for (size_t pos = 0; frame > 0 && pos + frame <= size; pos += frame) {
    if (f.format == 6)
      samples.push_back(audio::AlawToLinear(audio::ReverseBits(data[pos])));
    else if (f.bits == 8)
      samples.push_back((data[pos] - 128) * 256);
    else
      samples.push_back(static_cast<int16_t>(GetWord(data + pos)));
  }
  return samples;
}

// Linear interpolation to 8000 Hz.
std::vector<int> Resample(const std::vector<int>& in, uint32_t rate) {
  if (rate == kLineBytesPerSecond || in.empty()) return in;
  std::vector<int> out;
  // step is input samples per output sample. At 16000 Hz it is 2, so every second sample is kept;
  // at 44100 Hz it is 5.5125, and each output mixes its two neighbours by frac.
  const double step = static_cast<double>(rate) / kLineBytesPerSecond;
  for (double t = 0; t + 1 < in.size(); t += step) {
    const size_t i = static_cast<size_t>(t);
    const double frac = t - i;
    out.push_back(static_cast<int>(in[i] * (1 - frac) + in[i + 1] * frac));
  }
  return out;
}

std::optional<Bytes> DecodeWav(const Bytes& file, std::string& error) {
  if (file.size() < 12 || std::string(file.begin(), file.begin() + 4) != "RIFF" ||
      std::string(file.begin() + 8, file.begin() + 12) != "WAVE")
    return error = "not a RIFF WAVE file", std::nullopt;
  WavFormat f;
  for (size_t pos = 12; pos + 8 <= file.size();) {
    const std::string id(file.begin() + pos, file.begin() + pos + 4);
    // The chunk size is clipped to the bytes left, so a truncated file still decodes what it has.
    const size_t size = std::min<size_t>(GetDword(&file[pos + 4]), file.size() - pos - 8);
    const uint8_t* body = &file[pos + 8];
    if (id == "fmt " && size >= 16) {
      f = {GetWord(body), GetWord(body + 2), GetDword(body + 4), GetWord(body + 14)};
    } else if (id == "data") {
      const bool pcm = f.format == 1 && (f.bits == 8 || f.bits == 16);
      const bool alaw = f.format == 6 && f.bits == 8;
      // The fmt chunk must come before data; with no fmt chunk the format stays 0 and is rejected
      // here.
      if (!(pcm || alaw) || f.channels == 0 || f.rate == 0)
        return error = "unsupported WAV format (PCM 8/16 bit or A-law wanted)", std::nullopt;
      Bytes line;
      for (int s : Resample(DecodeSamples(f, body, size), f.rate)) line.push_back(LineByte(s));
      return line;
    }
    // Chunks are padded to an even length.
    pos += 8 + size + (size & 1);
  }
  return error = "WAV file without data", std::nullopt;
}

// Row and column of a key on the DTMF keypad; false for any other character.
bool FindKey(char key, int& row, int& column) {
  static constexpr std::string_view kKeys = "123A456B789C*0#D";
  const size_t i = kKeys.find(key);
  if (i == std::string_view::npos) return false;
  row = static_cast<int>(i / 4);
  column = static_cast<int>(i % 4);
  return true;
}

// The count is ms * 8000 / 1000, so 1000 ms gives 8000 bytes of silence.
void AppendSilence(Bytes& out, int ms) { out.insert(out.end(), ms * kLineBytesPerSecond / 1000, SilenceLineByte()); }

void AppendTonePair(Bytes& out, double low, double high) {
  constexpr double kAmplitude = 7000;  // each tone, about -10 dBm0
  // 120 ms at 8000 per second gives 960 bytes per tone.
  const int count = kDtmfToneMs * kLineBytesPerSecond / 1000;
  for (int n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / kLineBytesPerSecond;
    const double v =
        kAmplitude * (std::sin(2 * std::numbers::pi * low * t) + std::sin(2 * std::numbers::pi * high * t));
    out.push_back(LineByte(static_cast<int>(v)));
  }
}

}  // namespace

uint8_t SilenceLineByte() { return LineByte(0); }

std::optional<Bytes> LoadVoice(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return error = path + ": cannot open", std::nullopt;
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only the extension decides: any name not ending in .wav or .WAV is returned unchanged as line
  // bytes.
  const bool wav = path.size() >= 4 && (path.ends_with(".wav") || path.ends_with(".WAV"));
  if (!wav) return file;
  auto line = DecodeWav(file, error);
  if (!line) error = path + ": " + error;
  return line;
}

std::optional<Bytes> DtmfKeys(std::string_view keys) {
  static constexpr double kRows[] = {697, 770, 852, 941};
  static constexpr double kColumns[] = {1209, 1336, 1477, 1633};
  Bytes out;
  for (char key : keys) {
    int row = 0, column = 0;
    if (key == ',') {
      AppendSilence(out, kKeyStringPauseMs);
      continue;
    }
    // Any character other than the 16 keys and ',' rejects the whole string, and the tones built
    // so far are discarded.
    if (!FindKey(key, row, column)) return std::nullopt;
    AppendTonePair(out, kRows[row], kColumns[column]);
    AppendSilence(out, kDtmfPauseMs);
  }
  return out;
}

}  // namespace parlavo::exchange
