#pragma once
// Conversion of a WAV file into line bytes (mirrored A-law at 8000 Hz, no
// header): sources of 7984 to 8016 Hz are encoded sample by sample, all
// others pass the polyphase filter of resampler.h first.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace parlavo::audio {

enum class ConvertStatus { kDone, kNotWave, kEmpty, kBadChannels, kBadRate, kReadError, kWriteError };

// Called after every piece with the source frames converted so far and their total.
using ConvertProgress = std::function<void(uint64_t framesDone, uint64_t framesTotal)>;

// Converts the WAV file open in `source` into line bytes written to `target`
// (both opened for binary access). Header errors are found before anything
// is written.
ConvertStatus ConvertWavStream(std::FILE* source, std::FILE* target, const ConvertProgress& progress = {});

// The user's text for a status other than kDone about the file `file`.
std::string ConvertStatusText(ConvertStatus status, const std::string& file);

}  // namespace parlavo::audio
