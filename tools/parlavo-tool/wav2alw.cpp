/*
 * Implements the wav2alw subcommand, which converts a WAV file into line bytes with the same
 * streaming converter that greetings use. The input is read as a stdio file. Output goes through
 * an atomic file, and Commit is called only after a complete conversion. ProgressLine supplies an
 * optional callback that the converter calls with the number of frames done and the total.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "audio/greeting_jobs.h"
#include "audio/wav_to_alw.h"
#include "platform/atomic_file.h"
#include "tools/parlavo-tool/tool.h"

namespace parlavo::tool {
namespace {

// 2^21 frames; shorter files never show a progress line.
constexpr uint64_t kLongFileFrames = 1u << 21;  // about 45 s at 44.1 kHz

int Fail(const std::string& text) {
  std::fprintf(stderr, "parlavo-tool: wav2alw: %s\n", text.c_str());
  return 1;
}

// A percentage on one line of the terminal, for long files only.
audio::ConvertProgress ProgressLine(const std::string& name) {
  // An empty callback is returned when stderr is not a terminal, so redirected output gets no
  // carriage-return updates.
  if (!isatty(STDERR_FILENO)) return {};
  return [name, shown = -1](uint64_t done, uint64_t total) mutable {
    if (total < kLongFileFrames) return;
    const int percent = static_cast<int>(done * 100 / total);
    // shown starts at -1 so that 0% is printed once; after that a line is printed only when the
    // whole percentage changes, and 100% ends the line.
    if (percent == shown) return;
    shown = percent;
    std::fprintf(stderr, "\rwav2alw: %s: %3d%%%s", name.c_str(), percent, percent == 100 ? "\n" : "");
  };
}

}  // namespace

int RunWav2Alw(const Args& args) {
  if (WantsHelp(args)) {
    std::puts(
        "usage: parlavo-tool wav2alw IN.wav [OUT.alw]\n"
        "Converts a WAV file (8 or 16 bits, mono or stereo, 1000 to 192000 Hz) into line bytes\n"
        "(mirrored A-law, 8000 Hz, no header) exactly as greetings are converted. Without OUT the\n"
        "target is named as a greeting's: the base name of IN with \".wav\" (any case) replaced by\n"
        "\".ALW\", in the current directory. The conversion always runs, whatever the file times.\n"
        "Long files show their progress on stderr when it is a terminal.");
    return 0;
  }
  // Every word starting with "-" is rejected, so a file name beginning with "-" cannot be given.
  for (const auto& a : args)
    if (a.starts_with("-")) return UsageError("wav2alw: unknown option " + a);
  if (args.empty() || args.size() > 2) return UsageError("wav2alw: expected IN.wav [OUT.alw] (try --help)");
  const std::string& source = args[0];
  const std::string target = args.size() == 2 ? args[1] : audio::AlwTargetName(source);
  // AlwTargetName returns an empty name when the source name has no ".wav" to replace.
  if (target.empty()) return UsageError("wav2alw: " + source + " has no .wav in its name; give OUT.alw");

  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (!in) return Fail("cannot open " + source + ": " + std::strerror(errno));
  // Written beside the target and renamed over it when complete, so a failed
  // or interrupted conversion leaves a previous target as it was.
  os::AtomicFile out(target);
  if (!out.ok()) {
    // errno is saved first because fclose may overwrite it.
    const int error = errno;
    std::fclose(in);
    return Fail("cannot create " + target + ": " + std::strerror(error));
  }
  const auto sink = [&out](std::span<const uint8_t> bytes) { return out.Write(bytes.data(), bytes.size()); };
  audio::ConvertStatus status = audio::ConvertWavStream(in, sink, ProgressLine(source));
  std::fclose(in);
  // A conversion that finished but could not be committed counts as a write error.
  if (status == audio::ConvertStatus::kDone && !out.Commit(false)) status = audio::ConvertStatus::kWriteError;
  if (status == audio::ConvertStatus::kDone) return 0;
  // The message names the target for write errors and the source for every other failure.
  return Fail(audio::ConvertStatusText(status, status == audio::ConvertStatus::kWriteError ? target : source));
}

}  // namespace parlavo::tool
