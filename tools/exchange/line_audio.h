#pragma once
// The caller's side of a call's audio, in line bytes (mirrored A-law, 8000
// per second): a voice from a file, DTMF key presses as tone pairs, silence.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/exchange/capi_message.h"

namespace parlavo::exchange {

inline constexpr int kLineBytesPerSecond = 8000;
// DTMF key press: tone and pause after it; ',' in a key string pauses 1 s.
inline constexpr int kDtmfToneMs = 120;
inline constexpr int kDtmfPauseMs = 120;
inline constexpr int kKeyStringPauseMs = 1000;

// Line byte of the linear sample 0.
uint8_t SilenceLineByte();

// A voice file: a WAV (PCM 8 or 16 bit, or A-law; any rate, first channel
// taken, converted to 8000 Hz) or, for any other name, raw line bytes.
std::optional<Bytes> LoadVoice(const std::string& path, std::string& error);

// Tone pairs for the keys 0-9 * # A-D, with ',' as a pause. Nothing for an
// unknown character.
std::optional<Bytes> DtmfKeys(std::string_view keys);

}  // namespace parlavo::exchange
