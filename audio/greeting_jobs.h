#pragma once
// Background conversion of greeting WAV files into .ALW line bytes. Each job
// runs on a thread of its own; jobs run one after the other, and the job
// counter tells the engine and the line back ends when none is running.

#include <functional>
#include <string>

namespace parlavo::audio {

struct GreetingReporter {
  std::function<void(const std::string& text)> warning;  // a greeting file is missing
  std::function<void(int running)> converting;           // non-zero: conversions are running
  std::function<void(const std::string& text)> error;    // a greeting file is not a usable WAV file
};

// Converts every greeting the settings and lists name (field 3 of each line
// of the caller list, then of the port list, then the welcome and the ringing
// file of the settings), each only when its .ALW is older than the WAV file.
void StartConvertAllGreetings(const GreetingReporter& reporter);
// Converts one greeting (the job keeps its own copy of the path).
void StartConvertGreeting(const std::string& path, const GreetingReporter& reporter);
// Number of greeting conversion jobs running or waiting for their turn. A job
// counts from the moment it is started, so whoever waits for 0 (the engine's
// stop, the line back end before it answers) also waits for queued jobs.
int GreetingConversionsRunning();

// The .ALW file for a greeting: its base name (after the last '/' or '\')
// with the first ".wav", in any letter case, replaced by ".ALW", in the
// working directory; empty when the base name holds no ".wav".
std::string AlwTargetName(const std::string& path);

// Converts one greeting now, on the calling thread. Skipped silently when the
// path begins with '*', has no .ALW name, or its .ALW is not older than it.
// A missing file goes to reporter.warning, a header problem to reporter.error. Returns 1 when a target was
// written, else 0.
int ConvertWavToAlw(const std::string& path, const GreetingReporter& reporter);

}  // namespace parlavo::audio
