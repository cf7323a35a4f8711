#include "tools/exchange/call_script.h"

#include <cstdlib>
#include <map>

#include "tools/exchange/line_audio.h"

namespace parlavo::exchange {
namespace {

bool ParseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

bool ParseOctet(const std::string& text, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 0);
  value = static_cast<int>(v);
  return !text.empty() && *end == '\0' && v >= -1 && v <= 255;
}

// Places the key tones at `at` seconds into the audio (after it when negative).
void MixKeys(Bytes& audio, const Bytes& keys, double at) {
  const size_t start = at < 0 ? audio.size() : static_cast<size_t>(at * kLineBytesPerSecond);
  if (audio.size() < start + keys.size()) audio.resize(start + keys.size(), SilenceLineByte());
  std::copy(keys.begin(), keys.end(), audio.begin() + static_cast<std::ptrdiff_t>(start));
}

Bytes Digits(const std::string& text, size_t skip) {
  return Bytes(text.begin() + static_cast<std::ptrdiff_t>(skip), text.end());
}

}  // namespace

bool ParseCallOptions(const std::vector<std::string>& args, CallScript& script, std::string& error) {
  std::map<std::string, std::string> options;
  for (size_t i = 0; i < args.size(); i += 2) {
    if (!args[i].starts_with("--") || i + 1 >= args.size()) return error = "option without value: " + args[i], false;
    options[args[i].substr(2)] = args[i + 1];
  }
  std::string voice, keys;
  double keysAt = -1, voiceAt = 0;
  for (const auto& [name, value] : options) {
    bool ok = true;
    if (name == "from")
      script.from = value;
    else if (name == "from-type")
      ok = ParseOctet(value, script.fromType);
    else if (name == "presentation")
      ok = ParseOctet(value, script.presentation);
    else if (name == "to")
      script.to = value;
    else if (name == "cip")
      ok = ParseOctet(value, script.cip) && script.cip >= 0;
    else if (name == "voice")
      voice = value;
    else if (name == "keys")
      keys = value;
    else if (name == "keys-at")
      ok = ParseNumber(value, keysAt);
    else if (name == "voice-at")
      ok = ParseNumber(value, voiceAt) && voiceAt >= 0;
    else if (name == "hangup-after")
      ok = value == "never" ? (script.hangupAfter = kHangupNever, true) : ParseNumber(value, script.hangupAfter);
    else if (name == "ring")
      ok = ParseNumber(value, script.ringSeconds);
    else if (name == "speed")
      ok = ParseNumber(value, script.speed) && script.speed > 0;
    else if (name == "answer")
      ok = (script.answer = value == "yes") || value == "no";
    else
      return error = "unknown option --" + name, false;
    if (!ok) return error = "bad value for --" + name + ": " + value, false;
  }
  if (!voice.empty()) {
    auto audio = LoadVoice(voice, error);
    if (!audio) return false;
    script.audio.assign(static_cast<size_t>(voiceAt * kLineBytesPerSecond), SilenceLineByte());
    script.audio.insert(script.audio.end(), audio->begin(), audio->end());
  }
  const auto tones = DtmfKeys(keys);
  if (!tones) return error = "bad key in --keys " + keys, false;
  MixKeys(script.audio, *tones, keysAt);
  return true;
}

Bytes CallingPartyNumber(const CallScript& script) {
  if (script.from.empty() && script.fromType < 0) return {};
  int type = script.fromType;
  size_t skip = 0;
  if (type < 0) {
    const bool international = script.from.starts_with("00");
    const bool national = !international && script.from.starts_with("0");
    type = international ? 0x11 : national ? 0x21 : 0x01;
    skip = international ? 2 : national ? 1 : 0;
  }
  Bytes number{static_cast<uint8_t>(type)};
  if (!(type & 0x80) && script.presentation >= 0) number.push_back(static_cast<uint8_t>(script.presentation));
  const Bytes digits = Digits(script.from, skip);
  number.insert(number.end(), digits.begin(), digits.end());
  return number;
}

Bytes CalledPartyNumber(const CallScript& script) {
  if (script.to.empty()) return {};
  Bytes number{0x81};
  const Bytes digits = Digits(script.to, 0);
  number.insert(number.end(), digits.begin(), digits.end());
  return number;
}

}  // namespace parlavo::exchange
