#pragma once
// Conversion of a WAV file into line bytes (mirrored A-law at 8000 Hz, no
// header): sources of 7984 to 8016 Hz are encoded sample by sample, all
// others pass the polyphase filter of resampler.h first.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>

namespace parlavo::audio {

enum class ConvertStatus { kDone, kNotWave, kEmpty, kBadChannels, kBadRate, kReadError, kWriteError };

// Called after every piece with the source frames converted so far and their total.
using ConvertProgress = std::function<void(uint64_t framesDone, uint64_t framesTotal)>;

// Takes each piece of line bytes as it is made; false when it could not be
// stored, which ends the conversion with kWriteError.
using LineByteSink = std::function<bool(std::span<const uint8_t> bytes)>;

// Converts the WAV file open in `source` (for binary access) into line bytes
// handed to `sink`. Header errors are found before anything is handed on.
ConvertStatus ConvertWavStream(std::FILE* source, const LineByteSink& sink, const ConvertProgress& progress = {});
// The same, writing the line bytes to `target` (opened for binary access).
ConvertStatus ConvertWavStream(std::FILE* source, std::FILE* target, const ConvertProgress& progress = {});

// The user's text for a status other than kDone about the file `file`.
std::string ConvertStatusText(ConvertStatus status, const std::string& file);

}  // namespace parlavo::audio
