#pragma once
// Background conversion of greeting WAV files into .ALW line bytes. Each job
// runs on a thread of its own; jobs run one after the other, and the job
// counter tells the engine and the line back ends when none is running.

#include <functional>
#include <string>

namespace parlavo::audio {

struct GreetingReporter {
  std::function<void(const std::string& text)> warning;  // user-visible problem texts
  std::function<void(int running)> converting;          // non-zero: conversions are running
};

// Converts every greeting the settings and lists name (welcome and ringing
// files, fields 3 and 8 of the port and caller lists), each only when its
// .ALW is older than the WAV file.
void StartConvertAllGreetings(const GreetingReporter& reporter);
// Converts one greeting (the job keeps its own copy of the path).
void StartConvertGreeting(const std::string& path, const GreetingReporter& reporter);
// Number of greeting conversion jobs running now.
int GreetingConversionsRunning();

}  // namespace parlavo::audio
