/*
 * Turns the far end's options into a CallScript and builds the number structures it presents.
 * ParseCallOptions reads "--name value" pairs through a table of setters that write either into
 * the script or into local voice and key settings. Afterwards it puts the loaded voice behind
 * leading silence and writes the DTMF tones into that audio. CallingPartyNumber and
 * CalledPartyNumber render the script's numbers as a type octet, an optional presentation octet
 * and the digits as bytes.
 */
#include "tools/exchange/call_script.h"

#include <cstdlib>
#include <functional>
#include <map>

#include "tools/exchange/line_audio.h"

namespace parlavo::exchange {
namespace {

// Succeeds only when strtod consumed the whole text, so "1.5s" fails and empty text fails; `value`
// is written even on failure.
bool ParseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// Base 0 accepts decimal, "0x" hex and leading-zero octal, e.g. "0x81" gives 129 and "010" gives
// 8; the range allows -1, which the fields read as "none".
bool ParseOctet(const std::string& text, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 0);
  value = static_cast<int>(v);
  return !text.empty() && *end == '\0' && v >= -1 && v <= 255;
}

// Places the key tones at `at` seconds into the audio (after it when negative).
void MixKeys(Bytes& audio, const Bytes& keys, double at) {
  // Past the current end the audio is padded with silence; within it the tones overwrite the voice
  // bytes rather than adding to them.
  const size_t start = at < 0 ? audio.size() : static_cast<size_t>(at * kLineBytesPerSecond);
  if (audio.size() < start + keys.size()) audio.resize(start + keys.size(), SilenceLineByte());
  std::copy(keys.begin(), keys.end(), audio.begin() + static_cast<std::ptrdiff_t>(start));
}

// Each character becomes one byte as it stands; `skip` drops that many leading characters, e.g.
// the "0" of a national number.
Bytes Digits(const std::string& text, size_t skip) {
  return Bytes(text.begin() + static_cast<std::ptrdiff_t>(skip), text.end());
}

}  // namespace

bool ParseCallOptions(const std::vector<std::string>& args, CallScript& script, std::string& error) {
  std::string voice, keys;
  double keysAt = -1, voiceAt = 0;
  // Builds a setter that stores the value verbatim and always succeeds; the comma expression
  // yields true.
  auto text = [](std::string& field) { return [&field](const std::string& v) { return field = v, true; }; };
  const std::map<std::string, std::function<bool(const std::string&)>> setters = {
      {"from", text(script.from)},
      {"to", text(script.to)},
      {"voice", text(voice)},
      {"keys", text(keys)},
      {"from-type", [&](const std::string& v) { return ParseOctet(v, script.fromType); }},
      {"presentation", [&](const std::string& v) { return ParseOctet(v, script.presentation); }},
      {"cip", [&](const std::string& v) { return ParseOctet(v, script.cip) && script.cip >= 0; }},
      {"voice-at", [&](const std::string& v) { return ParseNumber(v, voiceAt) && voiceAt >= 0; }},
      {"keys-at", [&](const std::string& v) { return ParseNumber(v, keysAt); }},
      {"ring", [&](const std::string& v) { return ParseNumber(v, script.ringSeconds); }},
      {"speed", [&](const std::string& v) { return ParseNumber(v, script.speed) && script.speed > 0; }},
      {"answer", [&](const std::string& v) { return (script.answer = v == "yes") || v == "no"; }},
      {"hangup-after",
       [&](const std::string& v) {
         // "never" maps to kHangupNever; anything else must be a number of at least zero.
         if (v != "never") return ParseNumber(v, script.hangupAfter) && script.hangupAfter >= 0;
         script.hangupAfter = kHangupNever;
         return true;
       }},
  };
  // Arguments are consumed in pairs. The first unknown option, missing value or bad value stops
  // parsing with its reason, and a repeated option keeps its last value.
  for (size_t i = 0; i < args.size(); i += 2) {
    const auto setter = args[i].starts_with("--") ? setters.find(args[i].substr(2)) : setters.end();
    if (setter == setters.end()) return error = "unknown option " + args[i], false;
    if (i + 1 >= args.size()) return error = "option without value: " + args[i], false;
    if (!setter->second(args[i + 1])) return error = "bad value for " + args[i] + ": " + args[i + 1], false;
  }
  if (!voice.empty()) {
    auto audio = LoadVoice(voice, error);
    if (!audio) return false;
    // Replaces any audio already in the script: voiceAt seconds of silence bytes, then the voice.
    script.audio.assign(static_cast<size_t>(voiceAt * kLineBytesPerSecond), SilenceLineByte());
    script.audio.insert(script.audio.end(), audio->begin(), audio->end());
  }
  // Runs even without --keys; a failure here is reported as a bad key.
  const auto tones = DtmfKeys(keys);
  if (!tones) return error = "bad key in --keys " + keys, false;
  // keysAt defaults to -1, which places the tones after the voice.
  MixKeys(script.audio, *tones, keysAt);
  return true;
}

Bytes CallingPartyNumber(const CallScript& script) {
  // Nothing is sent when there is neither a number nor an explicit type.
  if (script.from.empty() && script.fromType < 0) return {};
  int type = script.fromType;
  size_t skip = 0;
  // With no explicit type it is derived from the prefix, e.g. "0891234567" gives national 0x21
  // with digits "891234567", "0049..." gives 0x11 without the "00", and any other number gives
  // 0x01; an explicit type keeps all digits.
  if (type < 0) {
    const bool international = script.from.starts_with("00");
    const bool national = !international && script.from.starts_with("0");
    type = international ? 0x11 : national ? 0x21 : 0x01;
    skip = international ? 2 : national ? 1 : 0;
  }
  Bytes number{static_cast<uint8_t>(type)};
  // The presentation octet is added only when the type octet's high bit is clear; the derived
  // types all have it clear.
  if (!(type & 0x80) && script.presentation >= 0) number.push_back(static_cast<uint8_t>(script.presentation));
  const Bytes digits = Digits(script.from, skip);
  number.insert(number.end(), digits.begin(), digits.end());
  return number;
}

Bytes CalledPartyNumber(const CallScript& script) {
  if (script.to.empty()) return {};
  // The called number always uses type octet 0x81 followed by the digits unchanged.
  Bytes number{0x81};
  const Bytes digits = Digits(script.to, 0);
  number.insert(number.end(), digits.begin(), digits.end());
  return number;
}

}  // namespace parlavo::exchange
